import { describe, expect, it } from "vitest";

import { cellRange, scatterLeaves } from "../leafScatter";

const key = (l: { x: number; y: number; angle: number }) => `${l.x}|${l.y}|${l.angle}`;

describe("scatterLeaves", () => {
  it.each([
    [0, 0, { first: -1, last: 0 }],
    [100, 400, { first: 0, last: 4 }],
    [-250, -130, { first: -3, last: -1 }],
  ])("covers cells %i..%i with a 90 cm margin", (min, max, range) => {
    expect(cellRange(min, max)).toEqual(range);
  });

  it("gives the same leaves for the same seed and bounds", () => {
    const bounds = { minX: 0, minY: 0, maxX: 300, maxY: 200 };
    expect(scatterLeaves("shape:hedge", bounds)).toEqual(scatterLeaves("shape:hedge", bounds));
    expect(scatterLeaves("shape:other", bounds)).not.toEqual(scatterLeaves("shape:hedge", bounds));
  });

  it("keeps leaves in place in the pattern frame when the bounds move", () => {
    const wide = new Set(scatterLeaves("shape:hedge", { minX: -200, minY: -200, maxX: 600, maxY: 600 }).map(key));
    const window = scatterLeaves("shape:hedge", { minX: 130, minY: 70, maxX: 330, maxY: 250 });
    expect(window.length).toBeGreaterThan(0);
    for (const leaf of window) expect(wide.has(key(leaf))).toBe(true);
  });

  it("keeps only leaves within 18 cm of the bounds, with sizes and shapes in range", () => {
    const leaves = scatterLeaves("seed", { minX: 0, minY: 0, maxX: 100, maxY: 100 });
    for (const l of leaves) {
      expect(l.x).toBeGreaterThanOrEqual(-18);
      expect(l.x).toBeLessThanOrEqual(118);
      expect(l.y).toBeGreaterThanOrEqual(-18);
      expect(l.y).toBeLessThanOrEqual(118);
      expect(l.length).toBeGreaterThanOrEqual(4);
      expect(l.length).toBeLessThan(16);
      expect(l.width).toBeGreaterThanOrEqual(2);
      expect(l.width).toBeLessThan(7);
      expect([0, 1, 2]).toContain(l.shape);
    }
  });
});
