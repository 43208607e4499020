import { describe, expect, it } from "vitest";

import { clusterPins, separatingZoom } from "../clusters";

describe("clusterPins", () => {
  it.each([
    [
      "far apart pins stay single",
      [
        ["a", 0, 0],
        ["b", 100, 0],
      ],
      [["a"], ["b"]],
    ],
    [
      "pins within the radius gather",
      [
        ["a", 0, 0],
        ["b", 20, 0],
        ["c", 200, 200],
      ],
      [["a", "b"], ["c"]],
    ],
    [
      "a pin within reach of two clusters joins the first, even when the later is nearer",
      [
        ["a", 0, 0],
        ["b", 50, 0],
        ["c", 27, 0],
      ],
      [["a", "c"], ["b"]],
    ],
    ["nothing gives nothing", [], []],
  ] as const)("%s", (_what, pins, groups) => {
    const clusters = clusterPins(
      pins.map(([id, x, y]) => ({ id, x, y })),
      28,
    );
    expect(clusters.map((cluster) => cluster.ids)).toEqual(groups);
  });

  it("a cluster sits at the mean of its pins", () => {
    expect(
      clusterPins(
        [
          { id: "a", x: 0, y: 0 },
          { id: "b", x: 20, y: 10 },
        ],
        28,
      ),
    ).toEqual([{ ids: ["a", "b"], x: 10, y: 5 }]);
  });
});

describe("separatingZoom", () => {
  it.each([
    [
      "pins 10 units apart part at 3.5x for a 28 px radius",
      [
        { x: 0, y: 0 },
        { x: 10, y: 0 },
      ],
      3.5,
    ],
    [
      "the closest pair decides",
      [
        { x: 0, y: 0 },
        { x: 100, y: 0 },
        { x: 100, y: 20 },
      ],
      1.75,
    ],
    [
      "pins on one spot are a stack",
      [
        { x: 5, y: 5 },
        { x: 5, y: 5 },
      ],
      null,
    ],
    [
      "pins closer than the deepest zoom can part are a stack",
      [
        { x: 0, y: 0 },
        { x: 0.5, y: 0 },
      ],
      null,
    ],
  ])("%s", (_what, points, zoom) => {
    expect(separatingZoom(points, 28, 8)).toBe(zoom);
  });
});
