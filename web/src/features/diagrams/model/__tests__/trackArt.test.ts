import { describe, expect, it } from "vitest";

import { TRACK_ART } from "../trackArt";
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
