import { describe, expect, it } from "vitest";

import { type OutlineSection, outlineNeighbours, sectionOutline } from "../sectionOutline";

const deg = (d: number) => (d * Math.PI) / 180;
const wall = (x: number, y: number, rotationDeg: number, lengthCm = 400, thicknessCm = 20): OutlineSection => ({
  x,
  y,
  rotation: deg(rotationDeg),
  lengthCm,
  thicknessCm,
});

function outlineOf(walls: OutlineSection[], index: number) {
  const { start, end } = outlineNeighbours(walls, index);
  const own = walls[index]!;
  return sectionOutline(own, start, end, (own.thicknessCm * 6) / 19);
}

const rounded = (points: { x: number; y: number }[]) => points.map((p) => [Math.round(p.x * 1000) / 1000, Math.round(p.y * 1000) / 1000]);

describe("sectionOutline", () => {
  it("rounds the corners of a free wall", () => {
    const { outer, inner } = outlineOf([wall(0, 0, 0)], 0);
    expect(outer).toBe(
      "M 6.316 -10 L 393.684 -10 A 6.316 6.316 0 0 1 400 -3.684 L 400 3.684 A 6.316 6.316 0 0 1 393.684 10 " +
        "L 6.316 10 A 6.316 6.316 0 0 1 0 3.684 L 0 -3.684 A 6.316 6.316 0 0 1 6.316 -10 Z",
    );
    expect(inner.startsWith("M 4.649 -8.333 L 395.351 -8.333 A 4.649 4.649 0 0 1 400 -3.684")).toBe(true);
  });

  it("mitres a right-angle corner 10 cm beyond the end and 10 cm to the side", () => {
    const corner = [wall(0, 0, 0), wall(400, 0, 90)];
    const points = rounded(outlineOf(corner, 0).outerPoints);
    expect(points.slice(1, 5)).toEqual([
      [410, -10],
      [410, -5],
      [408.333, -3.333],
      [408.333, -8.333],
    ]);
    expect(points).toContainEqual([390, 10]);
    // The second wall, turned a quarter, finds the same page corner (410, −10) at its start.
    expect(rounded(outlineOf(corner, 1).outerPoints)[0]).toEqual([-10, -10]);
  });

  it("ends both sides of a wall 10 cm short of a tee, on the crossing walls' faces", () => {
    const points = rounded(outlineOf([wall(0, 0, 0), wall(400, 0, 90), wall(400, 0, -90)], 0).outerPoints);
    expect(points).toContainEqual([390, -10]);
    expect(points).toContainEqual([390, 10]);
    expect(points.some(([x]) => x! > 400)).toBe(false);
  });

  it("reaches a quarter of the thickness into a straight continuation", () => {
    const points = rounded(outlineOf([wall(0, 0, 0), wall(400, 0, 0)], 0).outerPoints);
    expect(points).toContainEqual([405, -10]);
    expect(points).toContainEqual([405, 10]);
    expect(Math.max(...points.map(([x]) => x!))).toBe(405);
  });

  it("keeps square, tucked ends where walls meet at 10°", () => {
    const points = rounded(outlineOf([wall(0, 0, 0), wall(400, 0, 170)], 0).outerPoints);
    expect(points).toContainEqual([400, -10]);
    expect(points).toContainEqual([400, 10]);
  });
});
