import { describe, expect, it } from "vitest";

import type { Point } from "../../../model/vec";
import { bounceFalloff, bounceLights } from "../bounceLights";
import type { LitFace } from "../litFaces";
import type { Occluder } from "../occluder";
import { pointInPolygon } from "../polygon";

// Faces along y = −190 facing down towards a light at the origin.
const face = (id: string, surfaceId: string, x0: number, x1: number, transmission: number, bounce = 0.18): LitFace => ({
  id,
  surfaceId,
  rim: bounce > 0,
  bounce,
  a: { x: x0, y: -190 },
  b: { x: x1, y: -190 },
  normal: { x: 0, y: 1 },
  transmission,
});
const reach: Point[] = [
  { x: 0, y: 0 },
  { x: 300, y: 0 },
];
// A screen standing in front of the wall's right half.
const screen: Occluder = { a: { x: 150, y: -100 }, b: { x: 400, y: -100 }, kind: "opaque" };

describe("bounceLights", () => {
  const faces = [
    face("wall:0", "wall", 0, 100, 1),
    face("wall:0", "wall", 200, 400, 0.55),
    face("glass:1", "glass", 100, 200, 0.55, 0),
    face("other:0", "other", 0, 10, 1),
  ];
  const bounces = bounceLights(faces, [screen], reach);

  it("bounces each surface once, off its brightest face, and never off glass", () => {
    // 200 cm at 55 % returns more than 100 cm at full strength.
    expect(bounces.map((b) => [b.face.surfaceId, b.face.a.x])).toEqual([
      ["wall", 200],
      ["other", 0],
    ]);
  });

  it("sits just off the face and reaches the farthest point light gets to", () => {
    const [wall] = bounces;
    expect(wall!.origin).toEqual({ x: 300, y: -189.99 });
    expect(wall!.radius).toBeCloseTo(Math.hypot(300, 189.99), 9);
  });

  it("lights the space in front of the face, shadowed by what stands in it", () => {
    const bands = bounces[0]!.bands;
    const lit = (p: Point) => bands.some((band) => pointInPolygon(p, band.points));
    expect(lit({ x: 100, y: -150 })).toBe(true);
    expect(lit({ x: 300, y: -50 })).toBe(false);
    expect(lit({ x: 300, y: -250 })).toBe(false);
  });
});

describe("bounceFalloff", () => {
  const level = (d: number) => 1 / (1 + d / 200) ** 2;
  it.each<[number, [number, number][]]>([
    [
      100,
      [
        [0, 1],
        [0.25, level(25)],
        [0.375, level(37.5)],
        [0.5625, level(56.25)],
        [0.84375, level(84.375)],
        [1, level(100)],
      ],
    ],
    [
      25,
      [
        [0, 1],
        [1, level(25)],
      ],
    ],
    [
      10,
      [
        [0, 1],
        [1, level(10)],
      ],
    ],
  ])("radius %d", (radius, expected) => {
    const stops = bounceFalloff(radius);
    expect(stops.map((s) => s.offset)).toEqual(expected.map(([o]) => o));
    stops.forEach((s, i) => expect(s.level).toBeCloseTo(expected[i]![1], 12));
  });
});
