import { describe, expect, it } from "vitest";

import { sceneryOccluders } from "../../../model/sceneryOcclusion";
import type { Occluder } from "../occluder";
import { transmissionAlong } from "../transmission";

const across = (y: number, kind: Occluder["kind"]): Occluder => ({ a: { x: -100, y }, b: { x: 100, y }, kind });
// A hedge 200 × 80 cm centred on x = 0 between y = 100 and y = 180.
const hedge = sceneryOccluders({ id: "shape:hedge", props: { kind: "hedge", w: 200, h: 80 } }, (p) => ({ x: p.x - 100, y: p.y + 100 }));

const light = { x: 0, y: 0 };
const target = { x: 0, y: 300 };

describe("transmissionAlong", () => {
  it.each<[string, Occluder[], number]>([
    ["nothing in the way", [], 1],
    ["one glass pane", [across(50, "glass")], 0.55],
    ["two glass panes", [across(50, "glass"), across(60, "glass")], 0.3025],
    ["a hedge, whose two edges dim only once", hedge, 0.5],
    ["a hedge behind a pane", [across(50, "glass"), ...hedge], 0.275],
    ["an opaque wall, whatever else is crossed", [across(50, "glass"), across(70, "opaque")], 0],
    ["a segment the line ends on", [across(300, "opaque")], 1],
    ["a segment beside the line", [{ a: { x: 10, y: 100 }, b: { x: 100, y: 100 }, kind: "opaque" }], 1],
  ])("%s", (_, occluders, expected) => {
    expect(transmissionAlong(light, target, occluders)).toBeCloseTo(expected, 10);
  });

  it("counts a crossing exactly at an occluder's end", () => {
    expect(transmissionAlong(light, target, [{ a: { x: 0, y: 100 }, b: { x: 100, y: 100 }, kind: "opaque" }])).toBe(0);
  });
});
