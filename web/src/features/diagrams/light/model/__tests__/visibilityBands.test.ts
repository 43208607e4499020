import { describe, expect, it } from "vitest";

import { wallOccluderRuns, type WallSpan } from "../../../model/openings";
import { sceneryOccluders } from "../../../model/sceneryOcclusion";
import type { Point } from "../../../model/vec";
import type { Occluder } from "../occluder";
import { pointInPolygon } from "../polygon";
import { bandTransmission, computeVisibilityBands, type VisibilityBand, visibilityBands, withoutPatterns } from "../visibilityBands";

const apex = { x: 0, y: 0 };
// A square bound 2000 cm across round the apex.
const bound: Point[] = [
  { x: -1000, y: -1000 },
  { x: 1000, y: -1000 },
  { x: 1000, y: 1000 },
  { x: -1000, y: 1000 },
];

// A 1000 cm wall across the beam at height y, running left to right, centred on x = 0.
const wallAt = (y: number, windows: WallSpan[] = [], doors: (WallSpan & { open: boolean })[] = []): Occluder[] =>
  wallOccluderRuns({ x: -500, y, rotation: 0, lengthCm: 1000 }, 20, windows, doors);
const middle = (lengthCm: number): WallSpan => ({ startCm: 500 - lengthCm / 2, lengthCm });

// The share of light reaching a point: that of the band holding it, 0 when none does.
const lightAt = (bands: readonly VisibilityBand[], point: Point) => {
  const band = bands.find((b) => pointInPolygon(point, b.points));
  return band ? bandTransmission(band) : 0;
};

const hedge = sceneryOccluders({ id: "shape:hedge", props: { kind: "hedge", w: 200, h: 80 } }, (p) => ({ x: p.x - 100, y: p.y + 200 }));

describe("visibilityBands", () => {
  it.each<[string, Occluder[], number, [Point, number][]]>([
    ["nothing in the way: the whole bound", [], 1, [[{ x: 0, y: 900 }, 1]]],
    [
      "a solid wall: nothing behind it",
      wallAt(300),
      1,
      [
        [{ x: 0, y: 200 }, 1],
        [{ x: 0, y: 400 }, 0],
        [{ x: 900, y: 350 }, 1],
      ],
    ],
    [
      "a window: 55 % behind the glass",
      wallAt(300, [middle(200)]),
      2,
      [
        [{ x: 0, y: 400 }, 0.55],
        [{ x: 300, y: 400 }, 0],
      ],
    ],
    [
      "two windows in a row: 30.25 % behind the second",
      [...wallAt(300, [middle(300)]), ...wallAt(600, [middle(300)])],
      3,
      [
        [{ x: 0, y: 450 }, 0.55],
        [{ x: 0, y: 700 }, 0.3025],
        [{ x: 0, y: 200 }, 1],
      ],
    ],
    ["a closed door: nothing passes", wallAt(300, [], [{ ...middle(90), open: false }]), 1, [[{ x: 0, y: 400 }, 0]]],
    [
      "an open door: everything passes",
      wallAt(300, [], [{ ...middle(90), open: true }]),
      1,
      [
        [{ x: 0, y: 400 }, 1],
        [{ x: 200, y: 400 }, 0],
      ],
    ],
    [
      "a hedge: half the light behind it",
      hedge,
      2,
      [
        [{ x: 0, y: 500 }, 0.5],
        [{ x: 0, y: 230 }, 0.5],
        [{ x: 0, y: 100 }, 1],
      ],
    ],
  ])("%s", (_, occluders, count, samples) => {
    const bands = computeVisibilityBands(apex, bound, occluders);
    expect(bands).toHaveLength(count);
    for (const [point, light] of samples) expect(lightAt(bands, point), `${point.x}, ${point.y}`).toBeCloseTo(light, 6);
  });

  it("orders bands by panes, then by the light left", () => {
    const bands = computeVisibilityBands(apex, bound, [...wallAt(300, [middle(300)]), ...wallAt(600, [middle(300)])]);
    expect(bands.map((b) => b.panes)).toEqual([0, 1, 2]);
  });

  it("gives the area behind a hedge one band with its pattern, through one edge or both", () => {
    const soft = computeVisibilityBands(apex, bound, hedge).filter((b) => b.panes === 0 && b.softTransmission < 1);
    expect(soft).toHaveLength(1);
    expect(soft[0]).toMatchObject({ softTransmission: 0.5, patterns: [{ id: "shape:hedge", kind: "foliage" }] });
    // Inside the hedge, where rays have crossed only its near edge, the light is already dimmed.
    expect(pointInPolygon({ x: 0, y: 240 }, soft[0]!.points)).toBe(true);
    // As a hard shadow it keeps its dimming and loses the leaves.
    expect(withoutPatterns(soft)).toEqual([{ ...soft[0], patterns: [] }]);
  });

  it("keeps a light inside a closed room", () => {
    const side = (x: number) => wallOccluderRuns({ x, y: -500, rotation: Math.PI / 2, lengthCm: 1000 }, 20, [], []);
    const bands = computeVisibilityBands(apex, bound, [...wallAt(-400), ...wallAt(400), ...side(-400), ...side(400)]);
    expect(bands).toHaveLength(1);
    expect(lightAt(bands, { x: 300, y: -300 })).toBe(1);
    expect(lightAt(bands, { x: 0, y: 600 })).toBe(0);
    expect(lightAt(bands, { x: 600, y: 0 })).toBe(0);
  });

  it("has no bands when no ray is stopped", () => {
    expect(
      computeVisibilityBands(
        apex,
        [],
        wallAt(300, [middle(200)]).filter((o) => o.kind === "glass"),
      ),
    ).toEqual([]);
  });

  it("ignores occluders outside the bound", () => {
    const far = wallAt(5000);
    expect(computeVisibilityBands(apex, bound, far)).toEqual(computeVisibilityBands(apex, bound, []));
  });

  it("returns the same bands from its cache for the same inputs", () => {
    const occluders = wallAt(300, [middle(200)]);
    expect(visibilityBands(apex, bound, occluders)).toBe(visibilityBands(apex, bound, [...occluders]));
  });
});

describe("visibilityBands across the half turn", () => {
  it("traces a wall end lying straight behind the apex on the −x side", () => {
    // The wall's end sits at angle π from the apex, where nudged rays wrap round.
    const wall = wallOccluderRuns({ x: -300, y: 0, rotation: -Math.PI / 2, lengthCm: 500 }, 0, [], []);
    const bands = computeVisibilityBands(apex, bound, wall);
    expect(bands).toHaveLength(1);
    expect(lightAt(bands, { x: -200, y: 100 })).toBe(1);
    expect(lightAt(bands, { x: -200, y: -100 })).toBe(1);
    expect(lightAt(bands, { x: -400, y: -100 })).toBe(0);
  });
});
