import { describe, expect, it } from "vitest";

import { beamGradients, beamPatterns, layerBounds, patternMaskId, sceneryMaskId, softMaskId } from "../beamLayer";
import type { PreviewBeam } from "../previewBeam";
import type { VisibilityBand } from "../visibilityBands";

const band = (panes: number, softTransmission: number, patterns: string[] = []): VisibilityBand => ({
  panes,
  softTransmission,
  patterns: patterns.map((id) => ({ id, kind: "foliage", origin: { x: 0, y: 0 } })),
  points: [],
});
const beam = (bands: VisibilityBand[], overrides: Partial<PreviewBeam> = {}): PreviewBeam => ({
  id: "shape:key 1",
  radial: false,
  apex: { x: 0, y: 0 },
  outline: [],
  axisStart: { x: 0, y: 0 },
  axisEnd: { x: 0, y: -100 },
  throwCm: 100,
  colour: "#ffeedd",
  intensity: 0.5,
  rotation: 0,
  bounds: { minX: -50, minY: -100, maxX: 50, maxY: 0 },
  bands,
  shadows: { kind: "none" },
  highlights: [],
  faces: [],
  bounces: [],
  gobo: null,
  placementBlocked: false,
  ...overrides,
});

describe("beam layer ids", () => {
  it("escapes the beam's id into every element id", () => {
    expect([softMaskId("shape:key 1"), sceneryMaskId("shape:key 1"), patternMaskId("shape:key 1", "shape:hedge")]).toEqual([
      "dg-soft-shape_3a_key_20_1",
      "dg-scenery-shape_3a_key_20_1",
      "dg-pattern-shape_3a_key_20_1-shape_3a_hedge-mask",
    ]);
  });

  it("makes one gradient per band style, strength following panes and soft factor", () => {
    const gradients = beamGradients(beam([band(0, 1), band(0, 1), band(1, 1), band(2, 0.5), band(0, 0.5, ["shape:hedge"])]));
    // The last band's half transmission comes from a pattern that itself halves the light, so it
    // shares the direct band's gradient.
    expect(gradients.map((g) => g.id)).toEqual([
      "dg-falloff-shape_3a_key_20_1",
      "dg-glass-shape_3a_key_20_1-1",
      "dg-glass-shape_3a_key_20_1-2-soft-0.5",
    ]);
    const first = (i: number) => gradients[i]!.stops[0]!.opacity;
    expect(first(0)).toBeCloseTo(0.6 * 0.5, 9);
    expect(first(1)).toBeCloseTo(0.6 * 0.5 * 0.55, 9);
    expect(first(2)).toBeCloseTo(0.6 * 0.5 * 0.55 ** 2 * 0.5, 9);
    expect(gradients[0]!.stops.at(-1)!.opacity).toBe(0);
  });

  it("gives a camera no gradients", () => {
    expect(beamGradients(beam([band(0, 1)], { colour: null, intensity: null }))).toEqual([]);
  });

  it("lists the gobo and each band pattern once", () => {
    const gobo = { id: "shape:key 1", kind: "blinds" as const, origin: { x: 0, y: 0 } };
    const patterns = beamPatterns(beam([band(0, 0.5, ["shape:hedge"]), band(1, 0.5, ["shape:hedge"])], { gobo }));
    expect(patterns.map((p) => [p.id, p.kind])).toEqual([
      ["shape:key 1", "blinds"],
      ["shape:hedge", "foliage"],
    ]);
  });

  it("lays the layer over every beam", () => {
    expect(layerBounds([])).toBeNull();
    expect(layerBounds([beam([]), beam([], { bounds: { minX: 10, minY: -300, maxX: 400, maxY: -20 } })])).toEqual({
      minX: -50,
      minY: -300,
      maxX: 400,
      maxY: 0,
    });
  });
});
