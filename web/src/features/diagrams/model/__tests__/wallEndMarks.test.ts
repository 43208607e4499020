import { describe, expect, it } from "vitest";

import { endMarks, shownSection } from "../wallEndMarks";

const r3 = (v: number) => Math.round(v * 1000) / 1000 + 0;
const level = { x: 0, y: 0, rotation: 0, lengthCm: 400 };
// Standing just beyond the level section's end.
const standing = { x: 450, y: 0, rotation: Math.PI / 2, lengthCm: 400 };

describe("shownSection", () => {
  it.each([
    ["the nearest section within 80 cm", { x: 200, y: 60 }, 1, null, 0],
    ["none beyond 80 cm", { x: 200, y: 90 }, 1, null, null],
    ["18 screen pixels when zoomed out", { x: 200, y: 170 }, 0.1, null, 0],
    ["the one shown before while the pointer stays near it", { x: 430, y: 30 }, 1, 0, 0],
    ["the nearer one when none was shown", { x: 430, y: 30 }, 1, null, 1],
    ["the nearer one once the pointer leaves the first", { x: 460, y: 200 }, 1, 0, 1],
  ])("shows %s", (_, pointer, zoom, previous, expected) => {
    expect(shownSection([level, standing], pointer, zoom, previous)).toBe(expected);
  });

  it("skips sections that are not candidates", () => {
    expect(shownSection([null, standing], { x: 200, y: 10 }, 1, null)).toBeNull();
  });
});

describe("endMarks", () => {
  it("puts a plus inside and a grip beyond each end, nearest the pointer first", () => {
    const marks = endMarks(level, 2, { x: 390, y: 0 }).map((m) => [m.end, m.kind, r3(m.point.x), r3(m.point.y)]);
    expect(marks).toEqual([
      ["end", "plus", 395.25, 0],
      ["end", "grip", 403, 0],
      ["start", "plus", 4.75, 0],
      ["start", "grip", -3, 0],
    ]);
  });

  it("keeps the plus marks of a short section at its middle", () => {
    const short = endMarks({ ...level, lengthCm: 10 }, 0.5, { x: 0, y: 0 }).filter((m) => m.kind === "plus");
    expect(short.map((m) => m.point.x)).toEqual([5, 5]);
  });
});
