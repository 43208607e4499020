import { describe, expect, it } from "vitest";

import { cornerMerge, dragOpeningEnd, type OpeningAtCorner, slideOpening } from "../openingEdits";
import { type OpeningBinding, reconcileOpening } from "../openings";
import { OPENING_DEFAULTS, type DoorSettings } from "../records";
import type { OutlineSection } from "../sectionOutline";
import { sectionRun } from "../sections";

const wall = (x: number, y: number, rotationDeg: number, lengthCm = 400): OutlineSection => ({
  x,
  y,
  rotation: (rotationDeg * Math.PI) / 180,
  lengthCm,
  thicknessCm: 20,
});
const room = [wall(0, 0, 0), wall(400, 0, 90), wall(400, 400, 180), wall(0, 400, -90)];
const openRun = sectionRun([wall(0, 0, 0)], 0);
const closedRun = sectionRun(room, 0);

describe("dragOpeningEnd", () => {
  const window = { startCm: 140, lengthCm: 120 };
  it.each([
    ["stretches the far end", "end", 300, { startCm: 140, lengthCm: 160 }],
    ["keeps the smallest length", "end", 150, { startCm: 140, lengthCm: 20 }],
    ["stops at the run's end", "end", 500, { startCm: 140, lengthCm: 260 }],
    ["moves the start, keeping the far end", "start", 100, { startCm: 100, lengthCm: 160 }],
    ["keeps the smallest length from the far end", "start", 255, { startCm: 240, lengthCm: 20 }],
    ["stops at the run's beginning", "start", -50, { startCm: 0, lengthCm: 260 }],
  ] as const)("%s", (_, end, to, expected) => {
    expect(dragOpeningEnd(openRun, window, end, to)).toEqual(expected);
  });

  it("on a closed run takes the lap of the pointer nearest the dragged end", () => {
    expect(dragOpeningEnd(closedRun, { startCm: 1550, lengthCm: 100 }, "end", 30)).toEqual({ startCm: 1550, lengthCm: 80 });
    expect(dragOpeningEnd(closedRun, { startCm: 10, lengthCm: 100 }, "start", 1590)).toEqual({ startCm: -10, lengthCm: 120 });
  });
});

describe("slideOpening", () => {
  it.each([
    ["keeps the grab offset", openRun, 200, 30, 170],
    ["stays inside an open run", openRun, 390, 30, 280],
    ["wraps past a closed run's beginning", closedRun, 10, 30, -20],
  ])("%s", (_, run, pointer, grab, start) => {
    expect(slideOpening(run, 120, pointer, grab)).toEqual({ startCm: start, lengthCm: 120 });
  });
});

describe("cornerMerge", () => {
  const door = (hinge: DoorSettings["hinge"]): DoorSettings => ({ hinge, swing: 1, open: true });
  const on = (wallIndex: number, startCm: number): OpeningBinding[] => [{ wall: wallIndex, startCm, order: 0 }];
  // Ending at the room's top-right corner on the top wall, and starting there on the right wall.
  const top = (kind: DoorSettings | null): OpeningAtCorner => ({
    door: kind,
    near: { x: 280, y: 0 },
    far: { x: 400, y: 0 },
    bindings: on(0, 280),
    piecesCm: [120],
  });
  const right = (kind: DoorSettings | null, reversed = false): OpeningAtCorner => ({
    door: kind,
    near: reversed ? { x: 400, y: 100 } : { x: 400, y: 0 },
    far: reversed ? { x: 400, y: 0 } : { x: 400, y: 100 },
    bindings: on(1, 0),
    piecesCm: [100],
  });
  const joined = { bindings: [...on(0, 280), { wall: 1, startCm: 0, order: 1 }], piecesCm: [120, 100] };

  it.each([
    ["two windows, the first ending where the second starts", top(null), right(null), { keep: "self", drop: 0, ...joined }],
    ["the same seen from the second", right(null), top(null), { keep: 0, drop: "self", ...joined }],
    ["two windows meeting end to end", top(null), right(null, true), { keep: "self", drop: 0, ...joined }],
    ["doors alike, near end to far end", top(door("end")), right(door("end")), { keep: "self", drop: 0, ...joined }],
    ["doors with different hinges", top(door("end")), right(door("start")), null],
    ["doors meeting end to end", top(door("end")), right(door("end"), true), null],
    ["a window and a door", top(null), right(door("end")), null],
  ])("%s", (_, self, other, expected) => {
    expect(cornerMerge(room, self, [other])).toEqual(expected);
  });

  it("merges nothing at a tee", () => {
    expect(cornerMerge([...room, wall(400, 0, -90, 200)], top(null), [right(null)])).toBeNull();
  });

  it("gives pieces that reconcile into one window round the corner", () => {
    const merged = cornerMerge(room, top(null), [right(null)])!;
    const opening = { ...OPENING_DEFAULTS, x: 280, y: 0, rotation: 0, lengthCm: 220, piecesCm: merged.piecesCm };
    const result = reconcileOpening(room, opening, merged.bindings, "bindings");
    expect(result?.kind === "place" && [result.bindings, result.placement.piecesCm, result.placement.turnsRad]).toEqual([
      merged.bindings,
      [120, 100],
      [Math.PI / 2],
    ]);
  });
});
