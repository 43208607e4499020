import { describe, expect, it } from "vitest";

import { activeShare, compareHalves, deltaText } from "../overview";

const series = (...counts: number[]) => counts.map((count, day) => ({ date: `2026-01-0${day + 1}`, count }));

describe("compareHalves", () => {
  it.each([
    [
      "seven days: the last four against the first three",
      series(1, 1, 1, 2, 2, 0, 1),
      { previous: 3, current: 5, delta: 2, pct: (2 / 3) * 100 },
    ],
    ["an even split", series(2, 2, 1, 1), { previous: 4, current: 2, delta: -2, pct: -50 }],
    ["no earlier sign-ups give no percentage", series(0, 0, 3, 1), { previous: 0, current: 4, delta: 4, pct: null }],
    ["an empty series", [], { previous: 0, current: 0, delta: 0, pct: null }],
  ])("%s", (_, points, expected) => {
    expect(compareHalves(points)).toEqual(expected);
  });
});

describe("deltaText and activeShare", () => {
  it.each([
    [0, "no change"],
    [3, "+3"],
    [-3, "-3"],
  ])("delta %i reads %s", (delta, text) => {
    expect(deltaText(delta)).toBe(text);
  });

  it.each([
    [5, 20, 25],
    [1, 3, 33],
    [0, 0, 0],
  ])("%i active of %i is %i%%", (active, users, share) => {
    expect(activeShare(active, users)).toBe(share);
  });
});
