import { describe, expect, it } from "vitest";

import type { ShadowObject } from "../collectOccluders";
import { buildShadowFrame, createShadowFrameCache, MAX_SHADOW_POINTS, shadowFrame } from "../shadowFrame";

const box = (id: string, minX: number, minY: number, maxX: number, maxY: number, transmission = 0): ShadowObject => ({
  id,
  footprint: [
    { x: minX, y: minY },
    { x: maxX, y: minY },
    { x: maxX, y: maxY },
    { x: minX, y: maxY },
  ],
  transmission,
  foliage: transmission > 0,
  bounce: 0,
});

describe("buildShadowFrame", () => {
  it("looks from the mouth to the object's centroid, right hand to the side", () => {
    // Mouth at (0, 0) looking up the page (-y) at a box centred on (0, -200).
    const frame = buildShadowFrame({ x: 0, y: 0 }, 12, box("sofa", -40, -220, 40, -180))!;
    expect(frame.forward.x).toBeCloseTo(0);
    expect(frame.forward.y).toBeCloseTo(-1);
    expect(frame.right.x).toBeCloseTo(-1);
    expect(frame.right.y).toBeCloseTo(0);
    expect(frame.distance).toBeCloseTo(200);
    expect(frame.near).toBeCloseTo(180);
    // Page x = -40 lies on the frame's right (x = +40).
    expect(frame.points[0]!.x).toBeCloseTo(40);
    expect(frame.points[0]!.y).toBeCloseTo(220);
  });

  it("takes the outline as contact edges sorted by their nearer end, and the far contact", () => {
    const frame = buildShadowFrame({ x: 0, y: 0 }, 12, box("chair", 180, -20, 220, 20), [
      { a: { x: 215, y: 0 }, b: { x: 219, y: 5 } },
      { a: { x: 190, y: 0 }, b: { x: 185, y: 3 } },
    ])!;
    expect(frame.contactEdges.map((e) => Math.round(Math.min(e.a.y, e.b.y)))).toEqual([185, 215]);
    expect(frame.farContact).toBeCloseTo(219);
  });

  it.each([
    ["reaches the mouth", box("desk", -50, -50, 50, 50)],
    ["touches the mouth line", box("desk", -50, 0, 50, 50)],
    ["has no points", { ...box("rug", 0, 0, 1, 1), footprint: [] }],
    [
      "has more points than the shadow program takes",
      { ...box("hedge", 0, 0, 1, 1), footprint: Array.from({ length: MAX_SHADOW_POINTS + 1 }, (_, i) => ({ x: i, y: 100 + (i % 2) })) },
    ],
  ])("has no frame when the object %s", (_, object) => {
    expect(buildShadowFrame({ x: 0, y: 0 }, 12, object)).toBeNull();
  });
});

describe("shadowFrame", () => {
  it("reuses a frame until the object, its material or the source change", () => {
    const cache = createShadowFrameCache();
    const mouth = { x: 0, y: 0 };
    const first = shadowFrame(cache, mouth, 12, box("bush", 100, 100, 140, 140, 0.5));
    expect(shadowFrame(cache, { x: 0, y: 0 }, 12, box("bush", 100, 100, 140, 140, 0.5))).toBe(first);
    expect(shadowFrame(cache, mouth, 12, box("bush", 100, 100, 140, 140, 0.4))).not.toBe(first);
    expect(shadowFrame(cache, mouth, 2, box("bush", 100, 100, 140, 140, 0.5))).not.toBe(first);
    expect(shadowFrame(cache, mouth, 12, box("bush", 101, 100, 140, 140, 0.5))).not.toBe(first);
  });
});
