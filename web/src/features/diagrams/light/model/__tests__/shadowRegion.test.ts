import { describe, expect, it } from "vitest";

import { buildShadowFrame } from "../shadowFrame";
import { regionCorners, shadowRegion } from "../shadowRegion";

// A light at the origin looking down the page (+y) at a 40 cm box 100 to 140 cm away: the frame
// is the page itself.
const frame = (halfSource: number) =>
  buildShadowFrame({ x: 0, y: 0 }, halfSource, {
    id: "crate",
    footprint: [
      { x: -20, y: 100 },
      { x: 20, y: 100 },
      { x: 20, y: 140 },
      { x: -20, y: 140 },
    ],
    transmission: 0,
    foliage: false,
    bounce: 0,
  })!;

describe("shadowRegion", () => {
  it("lies between the lines from the source's edges past the object", () => {
    // r = (-20 - 12) / 100, a = (20 + 12) / 100; far = 400.
    const region = shadowRegion(frame(12), { x: -1000, y: -50, width: 2000, height: 450 })!;
    expect(region.near).toBeCloseTo(100);
    expect(region.far).toBeCloseTo(400);
    expect(region.left).toBeCloseTo(12 - 0.32 * 400);
    expect(region.right).toBeCloseTo(-12 + 0.32 * 400);
  });

  it("is cut to the view and starts no nearer than the object", () => {
    const region = shadowRegion(frame(12), { x: -30, y: 200, width: 60, height: 100 })!;
    expect(region).toMatchObject({ near: 200, far: 300 });
    expect(region.left).toBeCloseTo(-30);
    expect(region.right).toBeCloseTo(30);
    const corners = regionCorners(frame(12), region);
    expect(corners[0]!.x).toBeCloseTo(-30);
    expect(corners[0]!.y).toBeCloseTo(200);
  });

  it.each([
    ["in front of the object", { x: -100, y: 0, width: 200, height: 90 }],
    ["off to the side of the shadow", { x: 300, y: 100, width: 50, height: 100 }],
  ])("is empty for a view %s", (_, view) => {
    expect(shadowRegion(frame(12), view)).toBeNull();
  });
});
