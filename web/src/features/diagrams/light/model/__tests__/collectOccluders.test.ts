import { describe, expect, it } from "vitest";

import { SCENERY_FOOTPRINTS } from "../../../art/sceneryFootprints";
import type { SceneryKind } from "../../../model/sceneryKinds";
import type { Point } from "../../../model/vec";
import { IDENTITY } from "../affine";
import { collectOccluders, type SceneryRecord, type WallRecord } from "../collectOccluders";
import type { SceneryOutline } from "../sceneryOutline";

const wall: WallRecord = {
  id: "shape:wall",
  pose: { x: 0, y: 0, rotation: 0, lengthCm: 400 },
  thicknessCm: 20,
  windows: [{ startCm: 100, lengthCm: 100 }],
  doors: [{ startCm: 250, lengthCm: 90, open: false }],
};
const scenery = (id: string, kind: SceneryKind, x: number, y: number): SceneryRecord => ({
  id,
  props: { kind, w: 100, h: 90 },
  toPage: (p: Point) => ({ x: p.x + x, y: p.y + y }),
});
// The hedge stands for a shape whose art could not be sampled.
const outline = (shape: SceneryRecord): SceneryOutline | null =>
  shape.props.kind === "hedge" ? null : { id: shape.id, pieces: [], area: 1, perimeter: 1, strokeScale: 1, transform: IDENTITY };

describe("collectOccluders", () => {
  const set = collectOccluders(
    [wall],
    [
      scenery("shape:couch", "couch-middle-piece", 0, 100),
      scenery("shape:hedge", "hedge", 300, 100),
      scenery("shape:rug", "carpet", 0, 300),
    ],
    outline,
  );

  it("takes the wall's faces as opaque, its window as glass and its closed door as wall", () => {
    expect(set.wallOccluders.filter((o) => o.kind === "glass")).toEqual([{ a: { x: 100, y: 0 }, b: { x: 200, y: 0 }, kind: "glass" }]);
    const faces = set.wallOccluders.filter((o) => o.kind === "opaque" && o.a.y === -10 && o.b.y === -10);
    expect(faces.map((f) => [f.a.x, f.b.x])).toEqual([
      [0, 100],
      [200, 400],
    ]);
    expect(set.beamWalls).toEqual([{ pose: wall.pose, thicknessCm: 20, windows: wall.windows, doors: wall.doors }]);
  });

  it("adds scenery edges to the shadow occluders only, skips kinds that cast none and art without an outline", () => {
    const sceneryEdges = SCENERY_FOOTPRINTS["couch-middle-piece"]!.length + SCENERY_FOOTPRINTS.hedge!.length;
    expect(set.shadowOccluders).toHaveLength(set.wallOccluders.length + sceneryEdges);
    expect(set.objects.map((o) => [o.id, o.transmission, o.foliage])).toEqual([
      ["shape:couch", 0, false],
      ["shape:hedge", 0.5, true],
    ]);
    expect(set.outlines.map((o) => o.id)).toEqual(["shape:couch"]);
    expect(set.highlights.map((h) => h.id)).toEqual(["shape:wall", "shape:couch", "shape:hedge"]);
  });

  it("names wall surfaces by run, without rims or bounce on glass", () => {
    const walls = set.surfaces.filter((s) => s.surfaceId === "shape:wall");
    expect(walls.map((s) => s.id)).toEqual(set.wallOccluders.map((_, i) => `shape:wall:${i}`));
    for (const s of walls) expect([s.rim, s.bounce]).toEqual(s.a.y === 0 && s.b.y === 0 ? [false, 0] : [true, 0.18]);
  });

  it("turns scenery edge normals outwards whichever way the footprint winds", () => {
    const couch = set.surfaces.filter((s) => s.surfaceId === "shape:couch");
    const centre = { x: 50, y: 145 };
    for (const s of couch) {
      const mid = { x: (s.a.x + s.b.x) / 2, y: (s.a.y + s.b.y) / 2 };
      expect((mid.x - centre.x) * s.normal!.x + (mid.y - centre.y) * s.normal!.y).toBeGreaterThan(0);
    }
    const mirrored = collectOccluders(
      [],
      [{ ...scenery("shape:m", "couch-middle-piece", 0, 0), toPage: (p) => ({ x: -p.x, y: p.y }) }],
      outline,
    );
    for (const s of mirrored.surfaces) {
      const mid = { x: (s.a.x + s.b.x) / 2, y: (s.a.y + s.b.y) / 2 };
      expect((mid.x + 50) * s.normal!.x + (mid.y - 45) * s.normal!.y).toBeGreaterThan(0);
    }
  });
});
