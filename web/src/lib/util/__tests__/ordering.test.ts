import { describe, expect, it } from "vitest";

import { MIN_POSITION_GAP, planReorder, positionBetween } from "../ordering";

describe("positionBetween", () => {
  it.each([
    [null, null, 1000],
    [null, 1000, 500],
    [3000, null, 4000],
    [1000, 2000, 1500],
  ] as const)("between %s and %s is %s", (previous, next, expected) => {
    expect(positionBetween(previous, next)).toBe(expected);
  });
});

describe("planReorder", () => {
  const rows = [
    { id: "a", position: 1000 },
    { id: "b", position: 2000 },
    { id: "c", position: 3000 },
  ];

  it.each([
    ["the last row moved to the front", ["c", "a", "b"], [{ id: "c", position: 500 }]],
    ["the first row moved to the end", ["b", "c", "a"], [{ id: "a", position: 4000 }]],
    ["a row moved into the middle", ["a", "c", "b"], [{ id: "c", position: 1500 }]],
    ["two adjacent rows swapped", ["b", "a", "c"], [{ id: "b", position: 500 }]],
    ["an unchanged order", ["a", "b", "c"], []],
    ["ids without rows", ["x", "y"], []],
    ["an unknown id among known ones", ["a", "x", "b", "c"], []],
  ])("%s", (_name, order, expected) => {
    expect(planReorder(order, rows)).toEqual(expected);
  });

  it("places a row next to a neighbour without a stored row as if that side were open", () => {
    expect(planReorder(["b", "a", "x"], rows.slice(0, 2))).toEqual([{ id: "b", position: 500 }]);
  });

  it.each([
    [
      "neighbours too close to split",
      [
        { id: "a", position: 1000 },
        { id: "b", position: 1000 + MIN_POSITION_GAP / 2 },
        { id: "c", position: 3000 },
      ],
      ["a", "c", "b"],
    ],
    [
      "neighbours on the same position",
      [
        { id: "a", position: 1000 },
        { id: "b", position: 1000 },
        { id: "c", position: 3000 },
      ],
      ["a", "c", "b"],
    ],
    [
      "a front position halved down to nothing",
      [
        { id: "a", position: MIN_POSITION_GAP },
        { id: "b", position: 2000 },
        { id: "c", position: 3000 },
      ],
      ["c", "a", "b"],
    ],
  ])("respaces the whole list when %s", (_name, stored, order) => {
    expect(planReorder(order, stored)).toEqual(order.map((id, index) => ({ id, position: (index + 1) * 1000 })));
  });

  it("keeps every row apart over many moves to the front", () => {
    let stored = [
      { id: "a", position: 1000 },
      { id: "b", position: 2000 },
    ];
    for (let i = 0; i < 200; i += 1) {
      const order = [stored[1]!.id, stored[0]!.id];
      const updates = planReorder(order, stored);
      const byId = new Map(stored.map((row) => [row.id, row.position]));
      for (const update of updates) byId.set(update.id, update.position);
      stored = [...byId].map(([id, position]) => ({ id, position })).sort((x, y) => x.position - y.position);
      expect(stored.map((row) => row.id)).toEqual(order);
      expect(stored[0]!.position).toBeGreaterThan(0);
      expect(stored[1]!.position - stored[0]!.position).toBeGreaterThanOrEqual(MIN_POSITION_GAP);
    }
  });
});
