import { describe, expect, test } from "vitest";

import { glideProgress, planColumnMoves, type CardPlace, type RecentGlide } from "../columnMotion";

const moves = (count: number): CardPlace[] =>
  Array.from({ length: count }, (_, index) => ({ id: `c${index}`, x: 14, y: 71 + index * 110 }));
const ids = (places: CardPlace[]) => places.map((place) => place.id);

describe("planColumnMoves", () => {
  test.each([
    { name: "without animation every move jumps", count: 3, resize: true, animate: false, glide: 0, jump: 3, glideResize: false },
    { name: "a few moves glide, the resize with them", count: 3, resize: true, animate: true, glide: 3, jump: 0, glideResize: true },
    { name: "twelve moves still glide", count: 12, resize: false, animate: true, glide: 12, jump: 0, glideResize: false },
    { name: "eleven moves and the resize make twelve", count: 11, resize: true, animate: true, glide: 11, jump: 0, glideResize: true },
    { name: "twelve moves and the resize are too many", count: 12, resize: true, animate: true, glide: 0, jump: 12, glideResize: false },
  ])("$name", ({ count, resize, animate, glide, jump, glideResize }) => {
    const plan = planColumnMoves(moves(count), resize, animate, new Map(), 0);
    expect({ glide: plan.glide.length, jump: plan.jump.length, glideResize: plan.glideResize }).toEqual({ glide, jump, glideResize });
  });

  // c0 began gliding to (14, 71) at 1000.
  const recent = new Map<string, RecentGlide>([["c0", { x: 14, y: 71, startedAt: 1000 }]]);
  test.each([
    { name: "the same target within 320 ms is left to the running glide", move: { id: "c0", x: 14.2, y: 70.8 }, now: 1319, glides: [] },
    { name: "the same target 320 ms later glides again", move: { id: "c0", x: 14, y: 71 }, now: 1320, glides: ["c0"] },
    { name: "another target glides at once", move: { id: "c0", x: 14, y: 181 }, now: 1100, glides: ["c0"] },
    { name: "another card glides", move: { id: "c1", x: 14, y: 71 }, now: 1100, glides: ["c1"] },
  ])("$name", ({ move, now, glides }) => {
    expect(ids(planColumnMoves([move], false, true, recent, now).glide)).toEqual(glides);
  });
});

describe("glideProgress", () => {
  test.each([
    { elapsed: -5, progress: 0 },
    { elapsed: 0, progress: 0 },
    { elapsed: 80, progress: 1 - 0.5 ** 4 },
    { elapsed: 160, progress: 1 },
    { elapsed: 400, progress: 1 },
  ])("after $elapsed ms", ({ elapsed, progress }) => expect(glideProgress(elapsed)).toBeCloseTo(progress, 10));
});
