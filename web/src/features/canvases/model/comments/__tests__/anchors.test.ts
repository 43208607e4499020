import { describe, expect, it } from "vitest";

import { fractionInBox, movedAnchor, pointInBox, regionFromDrag, regionPin } from "../anchors";

describe("regionFromDrag", () => {
  it.each([
    ["down and right", { x: 10, y: 20 }, { x: 110, y: 70 }, { x: 10, y: 20, w: 100, h: 50, pinX: 1, pinY: 1 }],
    ["up and left", { x: 110, y: 70 }, { x: 10, y: 20 }, { x: 10, y: 20, w: 100, h: 50, pinX: 0, pinY: 0 }],
    ["up and right", { x: 10, y: 70 }, { x: 110, y: 20 }, { x: 10, y: 20, w: 100, h: 50, pinX: 1, pinY: 0 }],
  ])("a drag %s covers the box and pins the released corner", (_what, start, end, region) => {
    const anchor = regionFromDrag(start, end, 8)!;
    expect(anchor).toEqual({ type: "region", ...region });
    expect(regionPin(anchor)).toEqual(end);
  });

  it.each([
    ["a click", { x: 5, y: 5 }],
    ["a thin horizontal drag", { x: 200, y: 9 }],
    ["a thin vertical drag", { x: 7, y: 300 }],
  ])("%s is no region", (_what, end) => {
    expect(regionFromDrag({ x: 5, y: 5 }, end, 8)).toBeNull();
  });
});

describe("regionPin", () => {
  it.each([
    ["an older record without a pin corner sits top-right", {}, { x: 110, y: 20 }],
    ["a corner outside 0..1 is kept on the box", { pinX: 3, pinY: -2 }, { x: 110, y: 20 }],
    ["the bottom-left corner", { pinX: 0, pinY: 1 }, { x: 10, y: 70 }],
  ])("%s", (_what, pin, expected) => {
    expect(regionPin({ type: "region", x: 10, y: 20, w: 100, h: 50, ...pin })).toEqual(expected);
  });
});

describe("shape-relative points", () => {
  const box = { x: 100, y: 200, w: 50, h: 20 };
  it.each([
    [
      { x: 125, y: 205 },
      { x: 0.5, y: 0.25 },
    ],
    [
      { x: 90, y: 260 },
      { x: 0, y: 1 },
    ],
  ])("%j is %j of the box", (point, fraction) => {
    expect(fractionInBox(point, box)).toEqual(fraction);
  });

  it("follows a moved and resized box", () => {
    const fraction = fractionInBox({ x: 125, y: 205 }, box);
    expect(pointInBox(fraction, { x: 0, y: 0, w: 200, h: 40 })).toEqual({ x: 100, y: 10 });
  });

  it("a box without size keeps the point at its middle", () => {
    expect(fractionInBox({ x: 3, y: 4 }, { x: 0, y: 0, w: 0, h: 0 })).toEqual({ x: 0.5, y: 0.5 });
  });
});

describe("movedAnchor", () => {
  it("a point anchor goes where its pin is dropped", () => {
    expect(movedAnchor({ type: "point", x: 1, y: 2 }, { x: 40, y: 50 })).toEqual({ type: "point", x: 40, y: 50 });
  });

  it("a region moves as a whole, keeping its size and pin corner", () => {
    const region = { type: "region" as const, x: 10, y: 20, w: 100, h: 50, pinX: 1, pinY: 0 };
    expect(movedAnchor(region, { x: 210, y: 40 })).toEqual({ ...region, x: 110, y: 40 });
  });
});
