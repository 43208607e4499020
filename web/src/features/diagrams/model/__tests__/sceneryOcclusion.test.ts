import { describe, expect, it } from "vitest";

import { SCENERY_FOOTPRINTS } from "../../art/sceneryFootprints";
import { sceneryOccluders } from "../sceneryOcclusion";
import type { SceneryKind } from "../sceneryKinds";
import type { Point } from "../vec";

// A shape at (100, 50) turned a quarter turn clockwise.
const toPage = (p: Point): Point => ({ x: 100 - p.y, y: 50 + p.x });
const shape = (kind: SceneryKind, w: number, h: number) => ({ id: "shape:a", props: { kind, w, h } });

describe("sceneryOccluders", () => {
  it("turns a couch piece's box into four opaque edges on the page", () => {
    const segments = sceneryOccluders(shape("couch-middle-piece", 100, 90), toPage);
    expect(segments).toEqual([
      { a: { x: 100, y: 50 }, b: { x: 100, y: 150 }, kind: "opaque" },
      { a: { x: 100, y: 150 }, b: { x: 10, y: 150 }, kind: "opaque" },
      { a: { x: 10, y: 150 }, b: { x: 10, y: 50 }, kind: "opaque" },
      { a: { x: 10, y: 50 }, b: { x: 100, y: 50 }, kind: "opaque" },
    ]);
  });

  it("gives a hedge soft edges carrying its id, its transmission and a foliage pattern at its centre", () => {
    const segments = sceneryOccluders(shape("hedge", 200, 80), toPage);
    expect(segments).toHaveLength(SCENERY_FOOTPRINTS.hedge!.length);
    for (const segment of segments) {
      expect(segment).toMatchObject({
        kind: "soft",
        objectId: "shape:a",
        transmission: 0.5,
        pattern: { id: "shape:a", kind: "foliage", origin: { x: 60, y: 150 } },
      });
    }
    // The polygon closes: the last edge ends where the first begins.
    expect(segments[segments.length - 1]!.b).toEqual(segments[0]!.a);
  });

  it("blocks with the tree's trunk only", () => {
    const segments = sceneryOccluders(shape("tree", 600, 514.713), (p) => p);
    const xs = segments.map((s) => s.a.x);
    expect(Math.min(...xs)).toBeGreaterThan(250);
    expect(Math.max(...xs)).toBeLessThan(350);
  });

  it.each(["carpet", "compass", "person-laying"] as SceneryKind[])("gives %s no occluders", (kind) => {
    expect(sceneryOccluders(shape(kind, 100, 100), toPage)).toEqual([]);
  });
});
