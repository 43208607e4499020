import { describe, expect, it } from "vitest";

import { fitPictureInFrame } from "../storyboardFrame";

describe("fitPictureInFrame", () => {
  it.each([
    ["a 4:3 picture fills the height, centred with 240 on each side", 800, 600, { x: 240, y: 0, w: 1440, h: 1080 }],
    ["a 16:9 picture fills the frame", 1280, 720, { x: 0, y: 0, w: 1920, h: 1080 }],
    ["a panorama fills the width, centred vertically", 3000, 1000, { x: 0, y: 220, w: 1920, h: 640 }],
    ["a portrait picture fills the height", 1000, 2000, { x: 690, y: 0, w: 540, h: 1080 }],
    ["a tiny picture is scaled up to the frame", 2, 2, { x: 420, y: 0, w: 1080, h: 1080 }],
  ])("%s", (_case, width, height, expected) => {
    expect(fitPictureInFrame(width, height)).toEqual(expected);
  });

  it.each([
    [0, 100],
    [100, 0],
    [-4, 3],
    [Number.NaN, 10],
    [Number.POSITIVE_INFINITY, 10],
  ])("gives nothing for an unreadable size %s x %s", (width, height) => {
    expect(fitPictureInFrame(width, height)).toBeNull();
  });
});
