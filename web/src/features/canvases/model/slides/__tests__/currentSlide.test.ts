import { describe, expect, it } from "vitest";

import { commonSlide, keptCurrentSlide, slideAtPoint } from "../currentSlide";
import type { SlideFrame } from "../slideFrames";

const frame = (id: string, x: number, y = 0): SlideFrame => ({ id, x, y, w: 1920, h: 1080, name: id });
const slides = [frame("shape:a", 0), frame("shape:b", 2120), frame("shape:c", 0, 2000)];

describe("slideAtPoint", () => {
  it.each([
    ["inside the second", { x: 3000, y: 500 }, "shape:b"],
    ["on the shared edge of overlapping slides, the first in order", { x: 1920, y: 0 }, "shape:a"],
    ["in the gap, the nearest centre", { x: 2100, y: 540 }, "shape:b"],
    ["far below, the nearest centre", { x: 900, y: 9000 }, "shape:c"],
  ])("%s", (_case, point, expected) => {
    expect(slideAtPoint(slides, point)).toBe(expected);
  });

  it("ties go to the first in order and no slides give none", () => {
    expect(slideAtPoint([frame("shape:a", 0), frame("shape:b", 4000)], { x: 2960, y: 540 })).toBe("shape:a");
    expect(slideAtPoint([], { x: 0, y: 0 })).toBeNull();
  });
});

describe("commonSlide", () => {
  it.each([
    ["one slide for all", ["shape:a", "shape:a"], "shape:a"],
    ["two different slides", ["shape:a", "shape:b"], null],
    ["a shape outside every slide", ["shape:a", null], null],
    ["nothing selected", [], null],
  ])("%s", (_case, ancestors, expected) => {
    expect(commonSlide(ancestors)).toBe(expected);
  });
});

describe("keptCurrentSlide", () => {
  it.each([
    ["kept while it is a slide", "shape:b", "shape:b"],
    ["the first once it is gone", "shape:gone", "shape:a"],
    ["the first when none was current", null, "shape:a"],
  ])("%s", (_case, current, expected) => {
    expect(keptCurrentSlide(slides, current)).toBe(expected);
  });

  it("none without slides", () => {
    expect(keptCurrentSlide([], "shape:a")).toBeNull();
  });
});
