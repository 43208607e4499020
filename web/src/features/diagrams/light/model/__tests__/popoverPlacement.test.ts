import { describe, expect, it } from "vitest";

import { facingSide, firstSide, frameFloor, frameLeft, frameVertical, keptSide, type ScreenBox } from "../popoverPlacement";

const VIEWPORT = 1200;
const W = 222;
const box = (left: number, width = 60, top = 300): ScreenBox => ({ left, right: left + width, top, bottom: top + 60 });
const sine = (deg: number) => Math.sin((deg * Math.PI) / 180);

describe("facingSide", () => {
  it.each([
    [0, null],
    [14, null],
    [90, "right"],
    [270, "left"],
    [180, null],
  ])("a shape turned %d° faces %s", (deg, side) => {
    expect(facingSide(sine(deg))).toBe(side);
  });
});

describe("firstSide", () => {
  it.each([
    ["facing right goes left", box(600), "right", "left"],
    ["facing left goes right", box(600), "left", "right"],
    ["facing nowhere goes right", box(600), null, "right"],
    ["near the right edge goes left", box(1000), null, "left"],
    ["facing left near the right edge still goes left", box(1000), "left", "left"],
    ["facing right near the left edge goes right", box(100), "right", "right"],
  ] as const)("%s", (_, at, facing, expected) => {
    expect(firstSide(at, facing, W, VIEWPORT)).toBe(expected);
  });
});

describe("keptSide", () => {
  it("flips when the shape turns to face the held side and the other side has room", () => {
    expect(keptSide("left", box(600), box(600), "left", W, VIEWPORT)).toBe("right");
  });

  it("stays when the other side has no room", () => {
    expect(keptSide("left", box(1000), box(1000), "left", W, VIEWPORT)).toBe("left");
  });

  it("holds its side while the shape moves and still fits", () => {
    expect(keptSide("right", box(600), box(650), null, W, VIEWPORT)).toBe("right");
  });
});

describe("frameLeft", () => {
  it.each([
    ["right", box(600), 670],
    ["left", box(600), 368],
    ["left", box(100), 12],
    ["right", box(1100), VIEWPORT - W - 12],
  ] as const)("on the %s of %o", (side, at, expected) => {
    expect(frameLeft(side, at, W, VIEWPORT)).toBe(expected);
  });
});

describe("frameVertical", () => {
  const floor = frameFloor(700, 900);

  it("keeps the standing rows centred on the shape as the frame grows", () => {
    const collapsed = frameVertical(box(600), 120, 60, floor);
    const expanded = frameVertical(box(600), 300, 60, floor);
    expect([collapsed.top, expanded.top]).toEqual([270, 270]);
  });

  it("is pushed up by the toolbar and scrolls at full height", () => {
    expect(frameVertical(box(600, 60, 560), 300, 60, floor)).toEqual({ top: 386, maxHeight: 674, scrolls: false });
    expect(frameVertical(box(600), 900, 60, floor)).toEqual({ top: 12, maxHeight: 674, scrolls: true });
  });

  it("keeps 80 px off the bottom when the toolbar is not measured", () => {
    expect(frameFloor(null, 900)).toBe(820);
  });
});
