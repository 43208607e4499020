import { describe, expect, it } from "vitest";

import { foliageMaskAlpha, foliageMaskImage, foliageMaskScale } from "../foliageMask";

describe("foliageMask", () => {
  it.each([
    [{ minX: 0, minY: 0, maxX: 800, maxY: 300 }, 1],
    [{ minX: -1000, minY: 0, maxX: 2072, maxY: 500 }, 0.5],
  ])("draws %j at scale %f", (bounds, scale) => {
    expect(foliageMaskScale(bounds)).toBe(scale);
  });

  it.each([
    [255, 198.5],
    [0, 20],
  ])("turns red %i into alpha %f", (red, alpha) => {
    expect(foliageMaskAlpha(red)).toBe(alpha);
  });

  it("makes no image where the page has no 2D paths", () => {
    expect(foliageMaskImage("shape:hedge", { minX: 0, minY: 0, maxX: 100, maxY: 100 })).toBeNull();
  });
});
