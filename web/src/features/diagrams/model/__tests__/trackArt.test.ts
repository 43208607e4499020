import { describe, expect, it } from "vitest";

import type { SectionPose } from "../sections";
import { cornerArtTransform, TRACK_ART } from "../trackArt";
import { layTrack, pointOnPiece } from "../trackLayout";
import { CORNER_ENTRY_UNITS, TRACK_METRICS } from "../trackMetrics";

describe("the track artworks", () => {
  it("are sized at the track dolly's scale, so that a straight spans the gauge and one piece's length", () => {
    expect(TRACK_ART.straight.cmPerUnit).toBeCloseTo(100 / 480, 12);
    expect(TRACK_ART.straight.widthCm).toBeCloseTo(TRACK_METRICS.gaugeCm, 9);
    expect(TRACK_ART.straight.heightCm).toBeCloseTo(183.333, 3);
    expect(TRACK_ART.straight.dimensionId).toBe("dolly-mount-width");
  });

  it("put the corner's curve centre a radius from its entry point", () => {
    const { corner } = TRACK_ART;
    expect(CORNER_ENTRY_UNITS).toEqual({ x: 594, y: 226 });
    expect((corner.viewBoxHeight - CORNER_ENTRY_UNITS.y) * corner.cmPerUnit).toBeCloseTo(TRACK_METRICS.radiusCm, 9);
    expect(TRACK_METRICS.radiusCm).toBeCloseTo(76.667, 3);
    expect(TRACK_METRICS.minLengthCm).toBeCloseTo(154.333, 3);
  });
});

describe("the corner artwork's placement", () => {
  const pose = (rotationDeg: number): SectionPose[] => [
    { x: 0, y: 0, rotation: 0, lengthCm: 300 },
    { x: 300, y: 0, rotation: (rotationDeg * Math.PI) / 180, lengthCm: 300 },
  ];
  // Points of the curve's centre line in the artwork (units) and where along the piece they lie.
  const r = CORNER_ENTRY_UNITS.x - CORNER_ENTRY_UNITS.y;
  const onCurve: [number, number, number][] = [
    [CORNER_ENTRY_UNITS.x, CORNER_ENTRY_UNITS.y, 0],
    [594 - r * Math.cos(Math.PI / 4), 594 - r * Math.sin(Math.PI / 4), 0.5],
    [CORNER_ENTRY_UNITS.y, CORNER_ENTRY_UNITS.x, 1],
  ];

  it.each([
    ["turning one way", 90],
    ["turning the other", -90],
  ])("lays the curve drawn in the artwork on the piece, %s", (_what, rotationDeg) => {
    const corner = layTrack(pose(rotationDeg)).paths[0]!.pieces.find((piece) => piece.kind === "corner")!;
    const m = cornerArtTransform(corner);
    const k = TRACK_ART.corner.cmPerUnit;
    for (const [u, v, t] of onCurve) {
      const at = pointOnPiece(corner, t);
      expect(m.a * u * k + m.c * v * k + m.e).toBeCloseTo(at.x, 6);
      expect(m.b * u * k + m.d * v * k + m.f).toBeCloseTo(at.y, 6);
    }
  });
});
