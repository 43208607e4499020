import { describe, expect, it } from "vitest";

import { nearestTile, tileKeyTarget, tileScrollLeft } from "../tileStrip";

describe("tile strip", () => {
  it.each([
    [0, 4, 0],
    [48, 4, 0],
    [50, 4, 1],
    [196, 4, 2],
    [1000, 4, 3],
    [-30, 4, 0],
  ])("scrolled to %d of %d tiles centres tile %d", (scroll, count, index) => {
    expect(nearestTile(scroll, count)).toBe(index);
  });

  it("centres a tile at its index times the pitch", () => {
    expect(tileScrollLeft(3)).toBe(294);
  });

  it.each([
    ["ArrowRight", 1, 2],
    ["ArrowDown", 3, 3],
    ["ArrowLeft", 0, 0],
    ["ArrowUp", 2, 1],
    ["Home", 2, 0],
    ["End", 0, 3],
    ["Enter", 1, null],
  ])("%s from tile %d goes to %s", (key, index, expected) => {
    expect(tileKeyTarget(key, index, 4)).toBe(expected);
  });
});
