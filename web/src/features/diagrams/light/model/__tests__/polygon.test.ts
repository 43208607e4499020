import { describe, expect, it } from "vitest";

import type { Point } from "../../../model/vec";
import { pointInPolygon, signedArea } from "../polygon";

// A U open to the top: two 10 cm prongs with a 20 cm gap between them.
const u: Point[] = [
  { x: 0, y: 0 },
  { x: 10, y: 0 },
  { x: 10, y: 20 },
  { x: 30, y: 20 },
  { x: 30, y: 0 },
  { x: 40, y: 0 },
  { x: 40, y: 30 },
  { x: 0, y: 30 },
];

describe("pointInPolygon", () => {
  it.each<[Point, boolean]>([
    [{ x: 5, y: 10 }, true],
    [{ x: 20, y: 10 }, false],
    [{ x: 20, y: 25 }, true],
    [{ x: 35, y: 5 }, true],
    [{ x: 45, y: 10 }, false],
    [{ x: 20, y: -1 }, false],
  ])("%o inside the U: %s", (point, expected) => {
    expect(pointInPolygon(point, u)).toBe(expected);
  });

  it("winds the U positively and its reverse negatively", () => {
    expect(signedArea(u)).toBe(40 * 30 - 20 * 20);
    expect(signedArea([...u].reverse())).toBe(-(40 * 30 - 20 * 20));
  });
});
