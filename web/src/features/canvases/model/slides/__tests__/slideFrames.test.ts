import { describe, expect, it } from "vitest";

import {
  deckSlideFrame,
  FIRST_SLIDE_ID,
  isDefaultSlideName,
  isSlideShape,
  nextSlideFrame,
  orderSlides,
  type SlideFrame,
} from "../slideFrames";

const frame = (id: string, x: number, y = 0, name = "Slide 1"): SlideFrame => ({ id, x, y, w: 1920, h: 1080, name });

describe("slide order", () => {
  it.each([
    ["left to right", [frame("shape:b", 2120), frame("shape:a", 0)], ["shape:a", "shape:b"]],
    ["moved by hand keeps x first", [frame("shape:a", 5000, -300), frame("shape:b", 100, 900)], ["shape:b", "shape:a"]],
    ["same x by y", [frame("shape:a", 0, 1300), frame("shape:b", 0, 0)], ["shape:b", "shape:a"]],
    ["same place by id", [frame("shape:z", 0), frame("shape:m", 0)], ["shape:m", "shape:z"]],
  ])("%s", (_case, slides, ids) => {
    expect(orderSlides(slides).map((slide) => slide.id)).toEqual(ids);
  });
});

describe("slide names", () => {
  it.each([
    ["Slide 1", true],
    ["Slide 12", true],
    ["Slide 0", false],
    ["Slide 01", false],
    ["slide 2", false],
    ["Slide 2 ", false],
    ["Intro", false],
    ["", false],
  ])("%j is default: %s", (name, expected) => {
    expect(isDefaultSlideName(name)).toBe(expected);
  });
});

describe("which shapes are slides", () => {
  it.each([
    [{ type: "frame", parentId: "page:page", meta: { isSlide: true } }, true],
    [{ type: "frame", parentId: "page:page", meta: {} }, false],
    [{ type: "frame", parentId: "shape:other", meta: { isSlide: true } }, false],
    [{ type: "geo", parentId: "page:page", meta: { isSlide: true } }, false],
    [{ type: "frame", parentId: "page:page", meta: { isSlide: "true" } }, false],
  ])("%j: %s", (shape, expected) => {
    expect(isSlideShape(shape, "page:page")).toBe(expected);
  });
});

describe("frame layout", () => {
  it.each([
    ["empty page", [], { x: 0, y: 0, name: "Slide 1" }],
    ["after one", [frame("shape:a", 0)], { x: 2120, y: 0, name: "Slide 2" }],
    ["after the last in order, not the last made", [frame("shape:b", 4240), frame("shape:a", 0, 500)], { x: 6360, y: 0, name: "Slide 3" }],
    ["after a narrow slide", [{ ...frame("shape:a", 100), w: 800 }], { x: 1100, y: 0, name: "Slide 2" }],
  ])("%s", (_case, slides, expected) => {
    expect(nextSlideFrame(orderSlides(slides))).toEqual({ ...expected, w: 1920, h: 1080 });
  });

  it("places deck slides side by side under ids every client derives alike", () => {
    expect([0, 1, 2].map(deckSlideFrame)).toEqual([
      { id: "shape:deck-slide-1", x: 0, y: 0, w: 1920, h: 1080, name: "Slide 1" },
      { id: "shape:deck-slide-2", x: 2120, y: 0, w: 1920, h: 1080, name: "Slide 2" },
      { id: "shape:deck-slide-3", x: 4240, y: 0, w: 1920, h: 1080, name: "Slide 3" },
    ]);
    expect(deckSlideFrame(0).id).not.toBe(FIRST_SLIDE_ID);
  });
});
