import { describe, expect, it } from "vitest";

import type { Point } from "../../../model/vec";
import { buildShadowFrame, type FrameEdge } from "../shadowFrame";
import { type FoliageSample, leafCoverage, shadowFactor } from "../shadowFactor";
import { emptySummedAreaBuffers, summedAreaTable } from "../summedArea";

// The light at the origin looking down the page (+y): frame coordinates are page coordinates.
const rectangle = (minX: number, minY: number, maxX: number, maxY: number): Point[] => [
  { x: minX, y: minY },
  { x: maxX, y: minY },
  { x: maxX, y: maxY },
  { x: minX, y: maxY },
];
const edgesOf = (points: Point[]): FrameEdge[] => points.map((a, i) => ({ a, b: points[(i + 1) % points.length]! }));

const frameOf = (halfSource: number, footprint: Point[], options: { transmission?: number; outline?: FrameEdge[] } = {}) =>
  buildShadowFrame(
    { x: 0, y: 0 },
    halfSource,
    { id: "crate", footprint, transmission: options.transmission ?? 0, foliage: false, bounce: 0 },
    options.outline,
    "crate",
  )!;

const crate = rectangle(-20, 100, 20, 140);

describe("shadowFactor", () => {
  it.each([
    ["before the object's nearest point", { x: 0, y: 90 }, 1],
    ["deep in the umbra", { x: 0, y: 300 }, 0],
    // From (50, 300) the crate hides the source from -12 up to 5 (its corner (20, 100)): 17 of 24 cm.
    ["in the penumbra", { x: 50, y: 300 }, 1 - 17 / 24],
    ["beside the shadow", { x: 200, y: 300 }, 1],
  ])("behind a crate lit by a 24 cm source: %s", (_, p, factor) => {
    expect(shadowFactor(frameOf(12, crate), p)).toBeCloseTo(factor, 6);
  });

  it("passes its transmission through the umbra", () => {
    expect(shadowFactor(frameOf(12, crate, { transmission: 0.5 }), { x: 0, y: 300 })).toBeCloseTo(0.5, 6);
  });

  it.each([
    [{ x: 0, y: 300 }, 0],
    // The shadow's edge at this depth runs through (60, 300), from the corner (20, 100).
    [{ x: 59, y: 300 }, 0],
    [{ x: 61, y: 300 }, 1],
  ])("is hard for a point source: at %o %d", (p, factor) => {
    expect(shadowFactor(frameOf(0, crate), p)).toBe(factor);
  });

  // Across the shadow's edge 400 cm behind a person 60 cm in front of the light: how wide the
  // soft edge and how wide the fully dark core are.
  function profile(halfSource: number) {
    const person = frameOf(halfSource, rectangle(-25, 60, 25, 80));
    let soft = 0;
    let core = 0;
    for (let x = -600; x <= 600; x += 1) {
      const f = shadowFactor(person, { x, y: 460 });
      if (f < 0.02) core += 1;
      else if (f < 0.98) soft += 1;
    }
    return { soft, core };
  }

  it("gives a person in front of an LED panel a narrow core and a wide soft edge, and before a bare bulb a nearly hard shadow", () => {
    const panel = profile(30);
    const bulb = profile(1);
    expect(panel.soft).toBeGreaterThan(20 * bulb.soft);
    expect(panel.core).toBeLessThan(bulb.core / 2);
    expect(bulb.soft).toBeLessThan(bulb.core / 10);
  });

  describe("close to an object with an outline", () => {
    // Two crates whose footprint is their bounding box; the outline has the gap between them.
    const left = rectangle(-40, 100, -10, 140);
    const right = rectangle(10, 100, 40, 140);
    const pair = frameOf(5, rectangle(-40, 100, 40, 140), { outline: [...edgesOf(left), ...edgesOf(right)] });

    it("lets the light through the gap that the footprint would close", () => {
      expect(shadowFactor(frameOf(5, rectangle(-40, 100, 40, 140)), { x: 0, y: 130 })).toBe(0);
      expect(shadowFactor(pair, { x: 0, y: 130 })).toBe(1);
    });

    it("is dark inside a crate, where its front edge covers the whole source", () => {
      expect(shadowFactor(pair, { x: -25, y: 120 })).toBe(0);
    });

    it("counts overlapping intervals once", () => {
      // From (0, 200) an edge at depth 100 projects to twice its x: [-5, 1] and [-1, 3] of the
      // 10 cm source, 8 cm together. The third edge only sets the far contact.
      const overlapping = frameOf(5, rectangle(-3, 100, 3, 260), {
        outline: [
          { a: { x: -2.5, y: 100 }, b: { x: 0.5, y: 100 } },
          { a: { x: -0.5, y: 100 }, b: { x: 1.5, y: 100 } },
          { a: { x: 100, y: 250 }, b: { x: 101, y: 250 } },
        ],
      });
      expect(shadowFactor(overlapping, { x: 0, y: 200 })).toBeCloseTo(0.2, 9);
    });

    it("uses the footprint beyond the outline's far end", () => {
      expect(shadowFactor(pair, { x: 0, y: 400 })).toBe(shadowFactor(frameOf(5, rectangle(-40, 100, 40, 140)), { x: 0, y: 400 }));
    });
  });
});

// Stripes of leaves 10 texels wide at one texel per cm, in the pattern grid from (-200, -200).
function stripes(width: number, height: number): FoliageSample {
  const rgba = new Uint8ClampedArray(width * height * 4);
  for (let row = 0; row < height; row++)
    for (let column = 0; column < width; column++) rgba[(row * width + column) * 4 + 3] = Math.floor(column / 10) % 2 ? 0 : 255;
  return { area: summedAreaTable(rgba, width, height, emptySummedAreaBuffers()), minX: -200, minY: -200, scale: 1 };
}

describe("leafCoverage", () => {
  const sample = stripes(400, 800);
  it.each([
    ["inside a leaf stripe", { x: -195, y: 0 }, 1, 1],
    ["between stripes", { x: -185, y: 0 }, 1, 0],
    ["over a whole stripe pair", { x: -180, y: 0 }, 20, 0.5],
    ["over half a texel at a stripe's edge", { x: -190, y: 0 }, 0, 0.5],
  ])("%s", (_, centre, span, coverage) => {
    expect(leafCoverage(sample, centre, span)).toBeCloseTo(coverage, 6);
  });
});

describe("shadowFactor behind a hedge", () => {
  const hedge = buildShadowFrame(
    { x: 0, y: 0 },
    10,
    { id: "hedge", footprint: rectangle(-100, 100, 100, 140), transmission: 0.5, foliage: true, bounce: 0 },
    [],
    "hedge",
  )!;
  const sample = stripes(400, 800);
  const row = (y: number) => Array.from({ length: 80 }, (_, i) => shadowFactor(hedge, { x: -40 + i, y }, sample));
  const mean = (values: number[]) => values.reduce((a, b) => a + b, 0) / values.length;

  it("is half bright with the leaf pattern close behind, blurring away with distance", () => {
    const close = row(121);
    const far = row(400);
    expect(mean(close)).toBeCloseTo(0.5, 1);
    expect(mean(far)).toBeCloseTo(0.5, 1);
    expect(Math.max(...close) - Math.min(...close)).toBeGreaterThan(0.8);
    expect(Math.max(...far) - Math.min(...far)).toBeLessThan(0.1);
  });
});
