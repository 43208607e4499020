import { describe, expect, it } from "vitest";

import { anchoredMediaResize, isMediaLowDetail, mediaDurationText, playerTimeText } from "../mediaSizes";

describe("media sizes", () => {
  it.each([
    [320, 196, 1, false],
    [320, 196, 0.2, true],
    [320, 196, 0.225, false],
    [100, 60, 0.7, true],
  ])("a %dx%d card at zoom %d is low detail: %s", (w, h, zoom, low) => {
    expect(isMediaLowDetail(w, h, zoom)).toBe(low);
  });

  // A 16:9 card 169 high resized to 400 wide should be 225 high; the handle decides what moves.
  it.each([
    ["top", 0, -56],
    ["top_left", 0, -56],
    ["left", 0, -28],
    ["right", 0, -28],
    ["bottom", 0, 0],
    ["bottom_right", 0, 0],
  ])("resizing from %s keeps the opposite edge", (handle, dx, dy) => {
    const moved = anchoredMediaResize(400, 169, 16 / 9, false, handle, 0);
    expect(moved.h).toBe(225);
    expect(moved.dx).toBeCloseTo(dx);
    expect(moved.dy).toBeCloseTo(dy);
  });

  it("turns the shift with the card and never goes under the minimum height", () => {
    const turned = anchoredMediaResize(400, 169, 16 / 9, false, "top", Math.PI / 2);
    expect(turned.dx).toBeCloseTo(56);
    expect(turned.dy).toBeCloseTo(0);
    expect(anchoredMediaResize(200, 140, 4, false, "bottom", 0).h).toBe(140);
    expect(anchoredMediaResize(300, 200, 16 / 9, true, "bottom", 0).h).toBe(253);
  });

  it.each([
    [0, "0:00"],
    [5.9, "0:05"],
    [65, "1:05"],
    [3600, "60:00"],
    [-3, "0:00"],
    [Number.NaN, "0:00"],
    [Number.POSITIVE_INFINITY, "0:00"],
  ])("writes %d seconds as %s", (seconds, text) => {
    expect(mediaDurationText(seconds)).toBe(text);
  });

  it.each([
    [0, 6, "0:00 / 0:06"],
    [61.4, 125, "1:01 / 2:05"],
    [2, Number.NaN, "0:02 / 0:00"],
    [-1, Number.POSITIVE_INFINITY, "0:00 / 0:00"],
  ])("the player reads %d of %d seconds as %s", (current, duration, text) => {
    expect(playerTimeText(current, duration)).toBe(text);
  });
});
