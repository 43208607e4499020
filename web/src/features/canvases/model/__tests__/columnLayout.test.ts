import { describe, expect, test } from "vitest";

import { columnArrowAnchor, layoutColumnCards, neighbourMove, newCardCentre, wrapColumnOrigin, type ColumnCard } from "../columnLayout";

const card = (id: string, h: number, y: number, extra: Partial<ColumnCard> = {}): ColumnCard => ({
  id,
  w: 200,
  h,
  left: 0,
  top: 0,
  x: 14,
  y,
  lane: null,
  dragging: false,
  ...extra,
});

describe("layoutColumnCards", () => {
  test.each([
    { name: "empty column", scale: 1, cards: [], w: 262, h: 167 },
    { name: "cards of 100 and 200", scale: 1, cards: [card("a", 100, 0), card("b", 200, 500)], w: 262, h: 397 },
    { name: "a single card at double scale", scale: 2, cards: [card("a", 100, 0)], w: 524, h: 334 },
    { name: "a wide card widens the lane", scale: 1, cards: [card("a", 100, 0, { w: 300 })], w: 328, h: 187 },
  ])("$name", ({ scale, cards, w, h }) => {
    const layout = layoutColumnCards({ scale, wrapHeight: null, cards });
    expect({ w: layout.w, h: layout.h }).toEqual({ w, h });
  });

  test("cards stack in the order of their vertical centres, centred in the lane", () => {
    const layout = layoutColumnCards({ scale: 1, wrapHeight: null, cards: [card("low", 200, 900), card("high", 100, 10)] });
    expect(layout.targets).toEqual([
      { id: "high", x: 14 + 17, y: 71, lane: 0 },
      { id: "low", x: 14 + 17, y: 181, lane: 0 },
    ]);
  });

  test("an explicit order wins over positions", () => {
    const layout = layoutColumnCards({ scale: 1, wrapHeight: null, cards: [card("a", 50, 0), card("b", 50, 100)], order: ["b", "a"] });
    expect(layout.targets.map((target) => target.id)).toEqual(["b", "a"]);
  });

  test("wrapping five cards of 200 fills lanes of 2, 2 and 1 and widens the column per lane", () => {
    const cards = [0, 1, 2, 3, 4].map((index) => card(`c${index}`, 200, index * 300, { lane: 0 }));
    const layout = layoutColumnCards({ scale: 1, wrapHeight: 640, cards });
    expect(layout.targets.map((target) => [target.lane, target.y])).toEqual([
      [0, 71],
      [0, 281],
      [1, 71],
      [1, 281],
      [2, 71],
    ]);
    expect(layout.w).toBe(3 * 234 + 2 * 14 + 28);
  });
});

// Aligning, distributing or packing moves cards inside their column; laying the column out again
// then stacks them by where the arrangement left them.
describe("layoutColumnCards after an arrangement", () => {
  test.each([
    {
      name: "top edges aligned: the shorter card goes first",
      wrapHeight: null,
      cards: [card("tall", 300, 71), card("short", 100, 71)],
      places: [
        ["short", 71],
        ["tall", 181],
      ],
    },
    {
      name: "bottom edges aligned: the taller card stays first",
      wrapHeight: null,
      cards: [card("tall", 300, 71), card("short", 100, 271)],
      places: [
        ["tall", 71],
        ["short", 381],
      ],
    },
    {
      name: "vertical centres aligned, equal heights: the cards keep their child order",
      wrapHeight: null,
      cards: [card("second", 100, 140), card("first", 100, 140)],
      places: [
        ["second", 71],
        ["first", 181],
      ],
    },
    {
      name: "distributed sideways: back into the lane, order kept",
      wrapHeight: null,
      cards: [card("a", 100, 71, { x: -200 }), card("b", 100, 181, { x: 300 })],
      places: [
        ["a", 71],
        ["b", 181],
      ],
    },
    {
      name: "packed side by side in a wrapping column: the lanes the cards had decide",
      wrapHeight: 640,
      cards: [card("right", 200, 71, { x: 262, lane: 0 }), card("left", 200, 71, { lane: 0 })],
      places: [
        ["right", 71],
        ["left", 281],
      ],
    },
    {
      name: "packed side by side in a wrapping column without lanes: the left card goes first",
      wrapHeight: 640,
      cards: [card("right", 200, 71, { x: 262 }), card("left", 200, 71)],
      places: [
        ["left", 71],
        ["right", 281],
      ],
    },
  ])("$name", ({ wrapHeight, cards, places }) => {
    const layout = layoutColumnCards({ scale: 1, wrapHeight, cards });
    expect(layout.targets.map((target) => [target.id, target.y])).toEqual(places);
    // Every card is centred in the one lane these fit into.
    expect(layout.targets.every((target) => target.x === 14 + (234 - 200) / 2)).toBe(true);
  });
});

describe("columnArrowAnchor", () => {
  test.each([
    { y: 0.05, expected: { x: 0.5, y: 61 / 400 / 2 } },
    { y: 0.6, expected: { x: 0.5, y: 0.5 } },
  ])("an arrow aimed at $y of a 400 high column", ({ y, expected }) => {
    expect(columnArrowAnchor(1, 400, { x: 0.2, y })).toEqual(expected);
  });
});

describe("newCardCentre", () => {
  const cards = [card("a", 100, 71), card("b", 200, 181)];
  test.each([
    { after: null, centre: 381 + 10000 },
    { after: "a", centre: 122 },
  ])("after $after", ({ after, centre }) => expect(newCardCentre(cards, after)).toBe(centre));
});

describe("neighbourMove", () => {
  const stack = [card("a", 100, 71), card("b", 100, 181), card("c", 100, 291)];
  test.each([
    { name: "ArrowUp on the second card goes just above the first", id: "b", direction: -1 as const, moves: [{ id: "b", centreY: 120 }] },
    { name: "ArrowDown on the first card goes just below the second", id: "a", direction: 1 as const, moves: [{ id: "a", centreY: 232 }] },
    { name: "ArrowDown on the last card does nothing", id: "c", direction: 1 as const, moves: null },
    { name: "ArrowUp on the first card does nothing", id: "a", direction: -1 as const, moves: null },
    { name: "an unknown card does nothing", id: "z", direction: 1 as const, moves: null },
  ])("$name", ({ id, direction, moves }) => {
    expect(neighbourMove(stack, false, id, direction)).toEqual(moves);
  });

  test("while wrapping, neighbours across lanes swap places and lanes", () => {
    const lanes = [card("a", 100, 71, { lane: 0 }), card("b", 100, 71, { x: 242, lane: 1 })];
    expect(neighbourMove(lanes, true, "a", 1)).toEqual([
      { id: "a", centreY: 121, lane: 1 },
      { id: "b", centreY: 121, lane: 0 },
    ]);
  });
});

describe("wrapColumnOrigin", () => {
  test.each([
    { bounds: [], origin: null },
    { bounds: [{ minX: 40, minY: 10 }], origin: { x: 40, y: 10 } },
    // The left of one shape and the top of another: the column covers both corners.
    {
      bounds: [
        { minX: 300, minY: -20 },
        { minX: -50, minY: 80 },
      ],
      origin: { x: -50, y: -20 },
    },
  ])("of $bounds.length shapes", ({ bounds, origin }) => expect(wrapColumnOrigin(bounds)).toEqual(origin));
});
