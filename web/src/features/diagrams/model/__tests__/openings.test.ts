import { describe, expect, it } from "vitest";

import {
  doorPiece,
  insertedOpening,
  type OpeningBinding,
  type OpeningPose,
  placementChanged,
  reconcileOpening,
  splitPieces,
  stripPolygon,
  wallApertures,
  wallOccluderRuns,
} from "../openings";
import { OPENING_DEFAULTS } from "../records";
import type { OutlineSection } from "../sectionOutline";

const deg = (d: number) => (d * Math.PI) / 180;
const wall = (x: number, y: number, rotationDeg: number, lengthCm = 400): OutlineSection => ({
  x,
  y,
  rotation: deg(rotationDeg),
  lengthCm,
  thicknessCm: 20,
});
const r3 = (v: number) => Math.round(v * 1000) / 1000 + 0;

// A closed room; the third wall is drawn from right to left.
const room = [wall(0, 0, 0), wall(400, 0, 90), wall(400, 400, 180), wall(0, 400, -90)];

const windowAt = (x: number, y: number, rotation: number, lengthCm = 120): OpeningPose => ({
  ...OPENING_DEFAULTS,
  x,
  y,
  rotation,
  lengthCm,
  piecesCm: [lengthCm],
});

function applied(opening: OpeningPose, walls: OutlineSection[], bindings: OpeningBinding[], mode: "origin" | "bindings") {
  const result = reconcileOpening(walls, opening, bindings, mode);
  if (result?.kind !== "place") throw new Error(`expected a placement, got ${JSON.stringify(result)}`);
  return { opening: { ...opening, ...result.placement }, bindings: result.bindings };
}

describe("insertedOpening", () => {
  it.each([
    [false, 400, 140, 120, 15.789, null],
    [true, 400, 155, 90, 20, { hinge: "end", swing: 1, open: true }],
    [false, 80, 0, 80, 15.789, null],
  ])("door %s on a %s cm wall starts at %s cm", (door, lengthCm, start, length, depth, settings) => {
    const { startCm, props } = insertedOpening({ lengthCm, thicknessCm: 20 }, door);
    expect([startCm, props.lengthCm, r3(props.depthCm), props.door, props.piecesCm]).toEqual([start, length, depth, settings, [length]]);
  });
});

describe("reconcileOpening", () => {
  it("carries a window moved into a corner onto the next wall, and then settles", () => {
    const moved = windowAt(350, 0, 0);
    const once = applied(moved, room, [{ wall: 0, startCm: 140, order: 0 }], "origin");
    expect(once.bindings).toEqual([
      { wall: 0, startCm: 350, order: 0 },
      { wall: 1, startCm: 0, order: 1 },
    ]);
    expect(once.opening.piecesCm).toEqual([50, 70]);
    expect(once.opening.turnsRad.map(r3)).toEqual([r3(Math.PI / 2)]);
    for (const mode of ["bindings", "origin"] as const) {
      const again = reconcileOpening(room, once.opening, once.bindings, mode);
      expect(again).toEqual({ kind: "place", bindings: once.bindings, placement: expect.anything() });
      if (again?.kind === "place") expect(placementChanged(once.opening, again.placement)).toBe(false);
    }
  });

  it("walks a window along a wall drawn the other way and wraps round the room's beginning", () => {
    const onBackwardsWall = applied(windowAt(300, 400, Math.PI), room, [{ wall: 2, startCm: 0, order: 0 }], "origin");
    expect(onBackwardsWall.bindings).toEqual([{ wall: 2, startCm: 100, order: 0 }]);
    expect(onBackwardsWall.opening.rotation).toBeCloseTo(Math.PI, 12);

    const against = applied(windowAt(100, 400, 0), room, [{ wall: 2, startCm: 0, order: 0 }], "origin");
    expect(against.bindings).toEqual([{ wall: 2, startCm: 180, order: 0 }]);
    expect([r3(against.opening.x), r3(against.opening.y), r3(against.opening.rotation)]).toEqual([100, 400, 0]);

    const wrapped = applied(windowAt(0, 40, -Math.PI / 2), room, [{ wall: 3, startCm: 0, order: 0 }], "origin");
    expect(wrapped.bindings).toEqual([
      { wall: 3, startCm: 360, order: 0 },
      { wall: 0, startCm: 0, order: 1 },
    ]);
  });

  it("keeps an opening inside an open chain and shortens it to the chain", () => {
    const single = [wall(0, 0, 0, 100)];
    const result = applied(windowAt(90, 0, 0), single, [{ wall: 0, startCm: 90, order: 0 }], "origin");
    expect(result.bindings).toEqual([{ wall: 0, startCm: 0, order: 0 }]);
    expect(result.opening.lengthCm).toBe(100);
  });

  it("splits where the walls of two pieces no longer meet", () => {
    const apart = [wall(0, 0, 0), wall(600, 0, 90)];
    const opening = { ...windowAt(350, 0, 0), piecesCm: [50, 70], turnsRad: [Math.PI / 2] };
    const bindings = [
      { wall: 0, startCm: 350, order: 0 },
      { wall: 1, startCm: 0, order: 1 },
    ];
    expect(reconcileOpening(apart, opening, bindings, "bindings")).toEqual({ kind: "split", after: 0 });
    expect(splitPieces(opening, bindings, 0)).toEqual({
      kept: { piecesCm: [50], turnsRad: [], lengthCm: 50, bindings: [bindings[0]] },
      moved: { piecesCm: [70], turnsRad: [], lengthCm: 70, bindings: [{ wall: 1, startCm: 0, order: 0 }] },
    });
  });

  it("gives up while a bound wall is missing", () => {
    expect(reconcileOpening(room, windowAt(0, 0, 0), [{ wall: 9, startCm: 0, order: 0 }], "bindings")).toBeNull();
  });
});

describe("window strip", () => {
  it("mitres round a corner", () => {
    const polygon = stripPolygon({ piecesCm: [50, 70], turnsRad: [Math.PI / 2], depthCm: 20 }).map((p) => [r3(p.x), r3(p.y)]);
    expect(polygon).toEqual([
      [0, -10],
      [60, -10],
      [60, 70],
      [40, 70],
      [40, 10],
      [0, 10],
    ]);
  });
});

describe("doorPiece", () => {
  it.each([
    ["open on its end hinge", { hinge: "end", swing: 1, open: true }, { x: 90, y: 0 }, [85.263, -10, 94.737, 90]],
    ["closed", { hinge: "start", swing: -1, open: false }, { x: 90, y: 0 }, [0, -10, 90, 10]],
  ] as const)("stands %s", (_, door, jamb, [x0, y0, x1, y1]) => {
    const { leaf, arc } = doorPiece(door, 90, 20);
    expect(leaf.map((p) => [r3(p.x), r3(p.y)])).toEqual([
      [x0, y0],
      [x1, y0],
      [x1, y1],
      [x0, y1],
    ]);
    expect(arc).toHaveLength(25);
    const tip = { x: door.hinge === "start" ? 0 : 90, y: door.swing * 90 };
    expect(arc.map((p) => [r3(p.x), r3(p.y)])[24]).toEqual([tip.x, tip.y]);
    expect([r3(arc[0]!.x), r3(arc[0]!.y)]).toEqual(door.hinge === "start" ? [jamb.x, 0] : [0, 0]);
  });
});

describe("wall apertures and occluder runs", () => {
  const span = (start: number, end: number) => ({ start, end });

  it.each([
    [
      "two overlapping windows merge",
      [
        { startCm: 50, lengthCm: 100 },
        { startCm: 120, lengthCm: 60 },
      ],
      [],
      [span(50, 180)],
      [span(50, 180)],
    ],
    ["a tiny window grows to 20 cm", [{ startCm: 390, lengthCm: 5 }], [], [span(380, 400)], [span(380, 400)]],
    ["a closed door blocks", [], [{ startCm: 100, lengthCm: 90, open: false }], [], []],
    ["an open door lets light through", [], [{ startCm: 100, lengthCm: 90, open: true }], [span(100, 190)], []],
    [
      "a door cuts the glass of a window it overlaps",
      [{ startCm: 150, lengthCm: 100 }],
      [{ startCm: 100, lengthCm: 90, open: false }],
      [span(190, 250)],
      [span(190, 250)],
    ],
  ])("%s", (_, windows, doors, apertures, glass) => {
    expect(wallApertures(400, windows, doors)).toEqual({ apertures, glass });
  });

  it("turns the faces into page segments, leaving out an open door and keeping glass on the centre line", () => {
    const pose = { x: 0, y: 0, rotation: deg(90), lengthCm: 400 };
    const closed = wallOccluderRuns(pose, 20, [], [{ startCm: 100, lengthCm: 90, open: false }]);
    expect(closed.filter((s) => s.kind === "opaque")).toHaveLength(4);
    const open = wallOccluderRuns(pose, 20, [{ startCm: 300, lengthCm: 100 }], [{ startCm: 100, lengthCm: 90, open: true }]);
    const rounded = open.map((s) => [s.kind, r3(s.a.x), r3(s.a.y), r3(s.b.x), r3(s.b.y)]);
    expect(rounded).toEqual([
      ["opaque", 10, 0, 10, 100],
      ["opaque", 10, 190, 10, 300],
      ["opaque", -10, 0, -10, 100],
      ["opaque", -10, 190, -10, 300],
      ["opaque", 10, 0, -10, 0],
      ["glass", 0, 300, 0, 400],
    ]);
  });
});
