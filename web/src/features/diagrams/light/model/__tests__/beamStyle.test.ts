import { describe, expect, it } from "vitest";

import { bandGradientId, bandGradientStops, bandSoftFactor, escapeBeamId, patternOffset, snapBoxOutwards } from "../beamStyle";

const foliage = { id: "shape:hedge", kind: "foliage" as const, origin: { x: 0, y: 0 } };

describe("beamStyle", () => {
  it.each([
    ["shape:abc", "shape_3a_abc"],
    ["a-b c", "a_2d_b_20_c"],
    ["Light1", "Light1"],
    ["é", "_e9_"],
  ])("escapes %j as %j", (id, escaped) => {
    expect(escapeBeamId(id)).toBe(escaped);
  });

  it.each([
    [{ panes: 0, softTransmission: 1, patterns: [] }, "dg-falloff-shape_3a_l", 1],
    [{ panes: 2, softTransmission: 1, patterns: [] }, "dg-glass-shape_3a_l-2", 1],
    [{ panes: 0, softTransmission: 0.5, patterns: [foliage] }, "dg-falloff-shape_3a_l", 1],
    [{ panes: 1, softTransmission: 0.25, patterns: [foliage] }, "dg-glass-shape_3a_l-1-soft-0.5", 0.5],
    [{ panes: 0, softTransmission: 0.5, patterns: [] }, "dg-falloff-shape_3a_l-soft-0.5", 0.5],
  ])("names the gradient of %j", (band, id, soft) => {
    expect(bandGradientId("shape:l", band)).toBe(id);
    expect(bandSoftFactor(band)).toBe(soft);
  });

  it("scales the falloff stops by beam opacity, intensity and glass", () => {
    const stops = bandGradientStops(0.5, { panes: 1, softTransmission: 1, patterns: [] });
    expect(stops[0]).toEqual({ offset: 0, opacity: 0.6 * 0.5 * 0.55 });
    expect(stops[2]!.offset).toBe(0.3);
    expect(stops[2]!.opacity).toBeCloseTo(0.62 * 0.6 * 0.5 * 0.55, 12);
    expect(stops.at(-1)).toEqual({ offset: 1, opacity: 0 });
  });

  it.each([
    ["ab", { x: 9, y: 43 }],
    ["shape:light", { x: 13, y: 54 }],
    ["", { x: 0, y: 0 }],
  ])("offsets the pattern of %j", (id, offset) => {
    expect(patternOffset(id)).toEqual(offset);
  });

  it("snaps a box outwards to a grid", () => {
    expect(snapBoxOutwards({ minX: -10, minY: 0, maxX: 129, maxY: 256 }, 128)).toEqual({ minX: -128, minY: 0, maxX: 256, maxY: 256 });
  });
});
