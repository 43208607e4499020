import { describe, expect, it } from "vitest";

import type { SlideFrame } from "../slideFrames";
import { renumberPlan, reorderPlan, slideCounter, slideIndexOf, steppedIndex } from "../slideOrder";

const deck = (...names: string[]): SlideFrame[] =>
  names.map((name, index) => ({ id: `shape:s${index}`, x: index * 2120, y: 0, w: 1920, h: 1080, name }));

describe("reorderPlan", () => {
  it("moving slide 1 to the end renames the default names in their new order at the old places", () => {
    expect(reorderPlan(deck("Slide 1", "Slide 2", "Slide 3"), 0, 2)).toEqual([
      { id: "shape:s1", x: 0, y: 0, name: "Slide 1" },
      { id: "shape:s2", x: 2120, y: 0, name: "Slide 2" },
      { id: "shape:s0", x: 4240, y: 0, name: "Slide 3" },
    ]);
  });

  it("keeps a custom name at its new place", () => {
    expect(reorderPlan(deck("Slide 1", "Intro", "Slide 3"), 1, 0)).toEqual([
      { id: "shape:s1", x: 0, y: 0, name: "Intro" },
      { id: "shape:s0", x: 2120, y: 0, name: "Slide 2" },
    ]);
  });

  it("writes only the frames that change", () => {
    expect(reorderPlan(deck("Slide 1", "Slide 2", "Slide 3", "Slide 4"), 3, 2)).toEqual([
      { id: "shape:s3", x: 4240, y: 0, name: "Slide 3" },
      { id: "shape:s2", x: 6360, y: 0, name: "Slide 4" },
    ]);
  });

  it("takes over the old positions of slides laid out by hand", () => {
    const slides: SlideFrame[] = [
      { id: "shape:a", x: 0, y: 400, w: 1920, h: 1080, name: "A" },
      { id: "shape:b", x: 3000, y: -50, w: 1920, h: 1080, name: "B" },
    ];
    expect(reorderPlan(slides, 1, 0)).toEqual([
      { id: "shape:b", x: 0, y: 400, name: "B" },
      { id: "shape:a", x: 3000, y: -50, name: "A" },
    ]);
  });

  it.each([
    ["the same index", 1, 1],
    ["a source outside the list", 3, 0],
    ["a target outside the list", 0, 3],
    ["a negative index", -1, 0],
    ["a fractional index", 0.5, 2],
  ])("refuses %s", (_case, from, to) => {
    expect(reorderPlan(deck("Slide 1", "Slide 2", "Slide 3"), from, to)).toBeNull();
  });

  it("refuses any move with a single slide", () => {
    expect(reorderPlan(deck("Slide 1"), 0, 1)).toBeNull();
  });
});

describe("renumberPlan", () => {
  it.each([
    ["in step", ["Slide 1", "Slide 2"], []],
    ["a gap after a deletion", ["Slide 1", "Slide 3"], [{ id: "shape:s1", name: "Slide 2" }]],
    ["custom names stay", ["Title", "Slide 7", "Slide 09"], [{ id: "shape:s1", name: "Slide 2" }]],
  ])("%s", (_case, names, expected) => {
    expect(renumberPlan(deck(...names))).toEqual(expected);
  });
});

describe("stepping through slides", () => {
  it.each([
    ["next in the middle", 1, 3, 1, 2],
    ["next on the last stays", 2, 3, 1, 2],
    ["previous on the first stays", 0, 3, -1, 0],
    ["previous", 2, 3, -1, 1],
    ["next from no current slide goes to the first", -1, 3, 1, 0],
    ["previous from no current slide goes to the first", -1, 3, -1, 0],
  ] as const)("%s", (_case, current, count, step, expected) => {
    expect(steppedIndex(current, count, step)).toBe(expected);
  });

  it("finds the current slide's index, -1 when it is gone or unset", () => {
    const slides = deck("Slide 1", "Slide 2");
    expect([slideIndexOf(slides, "shape:s1"), slideIndexOf(slides, "shape:gone"), slideIndexOf(slides, null)]).toEqual([1, -1, -1]);
  });

  it.each([
    [0, 0, "—"],
    [0, 3, "1 / 3"],
    [2, 3, "3 / 3"],
  ])("counter at %i of %i reads %j", (current, total, text) => {
    expect(slideCounter(current, total)).toBe(text);
  });
});
