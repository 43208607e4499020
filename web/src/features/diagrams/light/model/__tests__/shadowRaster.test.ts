import { describe, expect, it } from "vitest";

import type { Point } from "../../../model/vec";
import { shadowSource } from "../lightParts";
import {
  entryDepths,
  hedgeContrast,
  objectShadowValues,
  fieldFrame,
  shadowGrid,
  shadowValues,
  type ShadowGrid,
  variableBoxBlur,
} from "../shadowRaster";

const apex = { x: 0, y: 0 };
// An axis-aligned rectangle of the page, as a footprint.
const rectangle = (minX: number, minY: number, maxX: number, maxY: number): Point[] => [
  { x: minX, y: minY },
  { x: maxX, y: minY },
  { x: maxX, y: maxY },
  { x: minX, y: maxY },
];
const field = { minX: -512, minY: -768, maxX: 512, maxY: 0 };

function rasterOf(footprint: Point[], halfSource: number, transmission: number, leaves?: (grid: ShadowGrid) => Float32Array) {
  const frame = fieldFrame(apex, footprint)!;
  const reach = Math.hypot(512, 768);
  const grid = shadowGrid(frame, reach, 1, halfSource, field)!;
  return { frame, grid, values: objectShadowValues({ frame, grid, transmission, leaves: leaves ? leaves(grid) : null }) };
}

// The values of one row of the raster, `depth` cm from the light.
const rowAt = (grid: ShadowGrid, values: Float32Array, depth: number) => {
  const j = Math.floor((depth - grid.minY) * grid.scale);
  return Array.from(values.subarray(j * grid.width, (j + 1) * grid.width));
};
const mean = (values: readonly number[]) => values.reduce((s, v) => s + v, 0) / values.length;

describe("object shadow rasters", () => {
  it("gives a table in front of a desk lamp a shadow sharp near it and softer further away", () => {
    const half = shadowSource("desk-lamp", "none", "small").halfWidthCm;
    expect(half).toBeGreaterThan(0);
    const { grid, values } = rasterOf(rectangle(-40, -240, 40, -160), half, 0);
    const penumbra = (depth: number) => rowAt(grid, values, depth).filter((v) => v > 0.05 && v < 0.95).length;
    // The penumbra widens with the depth behind the table's front over its front's depth.
    const near = penumbra(250);
    const far = penumbra(700);
    expect(near).toBeGreaterThan(0);
    expect(far).toBeGreaterThan(near * 3);
    // Straight behind the table it is dark; well beside its shadow, untouched.
    const row = rowAt(grid, values, 400);
    const at = (x: number) => row[Math.floor((x - grid.minX) * grid.scale)]!;
    expect(at(0)).toBeLessThan(0.05);
    expect(at(grid.maxX - 1)).toBe(1);
  });

  it("keeps a hedge's shadow at about half brightness, textured near it and smoothed further off", () => {
    // A stand-in leaf raster: a third of the ground under 16 cm leaves, repeating every 48 cm.
    const leaves = (grid: ShadowGrid) =>
      Float32Array.from({ length: grid.width * grid.height }, (_, i) => {
        const x = Math.floor(((i % grid.width) + grid.minX + 1000) / 16);
        const y = Math.floor(Math.floor(i / grid.width) / 16);
        return (x + y) % 3 === 0 ? 0 : 1;
      });
    const { grid, values } = rasterOf(rectangle(-100, -230, 100, -170), 5, 0.5, leaves);
    // Three whole repeats of the pattern straight behind the hedge.
    const middle = (depth: number) => {
      const row = rowAt(grid, values, depth);
      const start = Math.floor((-72 - grid.minX) * grid.scale);
      return row.slice(start, start + 144);
    };
    const spread = (v: number[]) => Math.sqrt(mean(v.map((x) => (x - mean(v)) ** 2)));
    expect(mean(middle(235))).toBeCloseTo(0.5, 1);
    expect(mean(middle(500))).toBeCloseTo(0.5, 1);
    expect(spread(middle(235))).toBeGreaterThan(0.2);
    expect(spread(middle(500))).toBeLessThan(spread(middle(235)) / 2);
  });

  it("makes no frame for an object over the light's mouth", () => {
    expect(fieldFrame(apex, rectangle(-30, -40, 30, 20))).toBeNull();
    expect(fieldFrame(apex, rectangle(-30, -40, 30, -10))).not.toBeNull();
  });

  it("finds where each ray enters the object, past its sides too", () => {
    const frame = fieldFrame(apex, rectangle(-50, -300, 50, -200))!;
    const grid = shadowGrid(frame, 1000, 1, 10, { minX: -1000, minY: -1000, maxX: 1000, maxY: 0 })!;
    const { firstSlope, step, depths } = entryDepths(frame, grid);
    expect(depths.length).toBeGreaterThanOrEqual(1024);
    const depthAt = (slope: number) => depths[Math.round((slope - firstSlope) / step)]!;
    expect(depthAt(0)).toBeCloseTo(200, 6);
    // Beyond the sides the rays are held to the object's edge.
    expect(depthAt(grid.minSlope - 0.01)).toBeCloseTo(200, 3);
  });

  it("spreads a hedge's leaf texture about its transmission", () => {
    const values = Float32Array.from([0.2, 1, 0.6, 1]);
    const inside = Uint8Array.from([1, 1, 1, 0]);
    const out = hedgeContrast(values, inside, 0.5);
    expect(mean([out[0]!, out[1]!, out[2]!])).toBeCloseTo(0.5, 6);
    expect(out[3]).toBe(1);
    expect(out[1]! - out[0]!).toBeCloseTo((0.8 * 0.48) / 0.6, 6);
  });

  it("reports the shadow's inside and its blur growing behind the object", () => {
    const frame = fieldFrame(apex, rectangle(-20, -120, 20, -100))!;
    const grid = shadowGrid(frame, 400, 1, 5, { minX: -400, minY: -400, maxX: 400, maxY: 0 })!;
    const { radii, inside } = shadowValues(grid, entryDepths(frame, grid), 0, null);
    const index = (depth: number) => Math.floor((depth - grid.minY) * grid.scale) * grid.width + Math.floor(-grid.minX * grid.scale);
    expect(inside[index(150)]).toBe(1);
    expect(inside[index(90)]).toBe(0);
    // Radius = source width × depth behind ÷ depth in: 10 × 200 / 100 at 300 cm.
    expect(radii[index(300)]).toBeCloseTo(20, 0);
  });
});

describe("variableBoxBlur", () => {
  // Each row is repeated down nine rows, so the middle row's column pass changes nothing.
  it.each<[string, number[], number[], number[]]>([
    ["radius 1 or less keeps a pixel", [0, 1, 0, 1], [1, 0.5, 0, 1], [0, 1, 0, 1]],
    ["a radius averages the window round a pixel", [1, 1, 0, 1, 1], [0, 0, 1.5, 0, 0], [1, 1, 2 / 3, 1, 1]],
    ["beyond the ends the values count as 1", [0, 0, 0, 0], [2, 0, 0, 0], [0.375, 0, 0, 0]],
    ["half pixels at the window's ends count by half", [0, 0, 1, 0, 0], [0, 0, 2, 0, 0], [0, 0, 0.25, 0, 0]],
  ])("%s", (_, row, radii, expected) => {
    const tall = (line: number[]) => Float32Array.from(Array.from({ length: 9 }, () => line).flat());
    const out = variableBoxBlur(tall(row), tall(radii), row.length, 9);
    expect(Array.from(out.subarray(4 * row.length, 5 * row.length)).map((v) => Number(v.toFixed(6)))).toEqual(
      expected.map((v) => Number(v.toFixed(6))),
    );
  });

  it("blurs along columns after rows", () => {
    // A single dark pixel in a 3 × 3 block of light, blurred with radius 1.5 everywhere.
    const values = Float32Array.from([1, 1, 1, 1, 0, 1, 1, 1, 1]);
    const out = variableBoxBlur(values, new Float32Array(9).fill(1.5), 3, 3);
    expect(out[4]).toBeCloseTo(1 - 1 / 9, 6);
    // A corner's window reaches past two edges, where the values count as 1.
    expect(out[0]).toBeCloseTo(8 / 9, 6);
  });
});
