import { describe, expect, it } from "vitest";

import { centreDropZone, dropSideAt, flightDuration, sideRect } from "../splitDrop";
import { edgeScrollStep } from "../useEdgeAutoScroll";

const region = { x: 0, y: 44, width: 1000, height: 600 };

describe("split drop", () => {
  it.each([
    ["above the strip line", { x: 100, y: 43 }, false, 0.5, null],
    ["outside the region", { x: 1001, y: 300 }, false, 0.5, null],
    ["on the region's edge", { x: 0, y: 44 }, false, 0.5, "left"],
    ["left of the ratio", { x: 299, y: 300 }, false, 0.3, "left"],
    ["right of the ratio", { x: 301, y: 300 }, false, 0.3, "right"],
    ["on the divider with a split open", { x: 500, y: 344 }, true, 0.5, "center"],
    ["on the divider without a split", { x: 500, y: 344 }, false, 0.5, "right"],
    ["with a ratio that is not a number", { x: 400, y: 344 }, false, Number.NaN, "left"],
  ] as const)("%s", (_name, pointer, splitOpen, ratio, expected) => {
    expect(dropSideAt(pointer, region, { splitOpen, ratio })).toBe(expected);
  });

  it("centres the back-to-one-pane zone on the divider, and leaves it out when the narrower pane is too small", () => {
    expect(centreDropZone(region, 0.5)).toEqual({ x: 420, y: 288, width: 160, height: 112 });
    expect(centreDropZone({ x: 0, y: 44, width: 300, height: 600 }, 0.2)).toBeNull();
    expect(centreDropZone({ x: 0, y: 0, width: 0, height: 100 }, 0.5)).toBeNull();
  });

  it("splits the region at the ratio", () => {
    expect(sideRect(region, "left", 0.333)).toEqual({ x: 0, y: 44, width: 333, height: 600 });
    expect(sideRect(region, "right", 0.333)).toEqual({ x: 333, y: 44, width: 667, height: 600 });
    expect(sideRect(region, "center", 0.333)).toBe(region);
  });
});

describe("edge auto-scroll", () => {
  const row = { left: 100, right: 700 };
  it.each([
    [{ x: 120, y: 20 }, -14],
    [{ x: 690, y: 20 }, 14],
    [{ x: 400, y: 20 }, 0],
    [{ x: 120, y: 44 }, 0],
    [{ x: 90, y: 20 }, 0],
  ])("at %j scrolls by %i", (pointer, step) => {
    expect(edgeScrollStep(pointer, row)).toBe(step);
  });
});

describe("release flight", () => {
  it.each([
    [600, 3, 200],
    [600, 0.5, 340],
    [600, 0, 340],
    [20, 3, 90],
    [0, 3, 90],
    [Number.NaN, 3, 90],
    [600, Number.NaN, 340],
  ])("%d px at %d px/ms takes %d ms", (distance, speed, expected) => {
    expect(flightDuration(distance, speed)).toBe(expected);
  });
});
