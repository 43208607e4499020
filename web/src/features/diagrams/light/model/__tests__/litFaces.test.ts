import { describe, expect, it } from "vitest";

import type { Point } from "../../../model/vec";
import { collectOccluders, type SceneryRecord, type WallRecord } from "../collectOccluders";
import { computeLitFaces, type LitFace } from "../litFaces";

const light = { x: 0, y: 0 };
// A 400 cm wall 200 cm above the light (its near face at y = −190), from x = 0 to 400.
const wall = (windows: WallRecord["windows"] = []): WallRecord => ({
  id: "shape:wall",
  pose: { x: 0, y: -200, rotation: 0, lengthCm: 400 },
  thicknessCm: 20,
  windows,
  doors: [],
});
const box = (minX: number, maxX: number, minY: number, maxY: number): Point[] => [
  { x: minX, y: minY },
  { x: maxX, y: minY },
  { x: maxX, y: maxY },
  { x: minX, y: maxY },
];
const span = (face: LitFace) => [Math.min(face.a.x, face.b.x), Math.max(face.a.x, face.b.x)];
const facesFor = (walls: WallRecord[], outline: Point[], scenery: SceneryRecord[] = []) => {
  const set = collectOccluders(walls, scenery, () => null);
  return computeLitFaces(light, outline, set.surfaces, set.shadowOccluders);
};

describe("litFaces", () => {
  it("traces a wall half inside the beam only where the beam reaches, in 20 cm steps", () => {
    // The beam ends at x = 150: the steps centred at 10 … 130 are lit, the one at 150 is not.
    const faces = facesFor([wall()], box(-50, 150, -400, 10));
    expect(faces).toHaveLength(1);
    const [face] = faces as [LitFace];
    expect(span(face)).toEqual([0, 140]);
    expect(face.a.y).toBe(-190);
    expect([face.normal.x + 0, face.normal.y]).toEqual([0, 1]);
    expect([face.transmission, face.rim, face.bounce, face.surfaceId]).toEqual([1, true, 0.18, "shape:wall"]);
  });

  it("lights glass untraced, and the wall behind it at 55 %", () => {
    const behind: WallRecord = { ...wall(), id: "shape:back", pose: { x: 0, y: -400, rotation: 0, lengthCm: 400 } };
    const faces = facesFor([wall([{ startCm: 100, lengthCm: 200 }]), behind], box(-50, 450, -600, 10));
    const glass = faces.filter((f) => !f.rim);
    expect(glass.map((f) => [span(f), f.bounce])).toEqual([[[100, 300], 0]]);
    const back = faces.filter((f) => f.surfaceId === "shape:back");
    // Seen through the window at twice its distance, the back wall is lit from x = 200 to its end.
    expect(back.map((f) => [span(f), f.transmission])).toEqual([[[200, 400], 0.55]]);
  });

  it("splits a face where a shadow falls across it", () => {
    // A 20 cm square pillar at x = 90…110, y = −110…−90 shades x = 155…232 of the face: the steps
    // centred at 170 … 230.
    const pillar: WallRecord = { ...wall(), id: "shape:pillar", pose: { x: 90, y: -100, rotation: 0, lengthCm: 20 } };
    const faces = facesFor([wall(), pillar], box(-50, 450, -400, 10)).filter((f) => f.surfaceId === "shape:wall");
    expect(faces.map(span)).toEqual([
      [0, 160],
      [240, 400],
    ]);
  });

  it("lights scenery edges that face the light, not the ones turned away", () => {
    const couch: SceneryRecord = {
      id: "shape:couch",
      props: { kind: "couch-middle-piece", w: 100, h: 90 },
      toPage: (p) => ({ x: p.x - 50, y: p.y - 150 }),
    };
    const faces = facesFor([], box(-300, 300, -400, 10), [couch]);
    expect(faces.length).toBeGreaterThan(0);
    for (const face of faces) {
      expect(face.surfaceId).toBe("shape:couch");
      expect(face.bounce).toBe(0.1);
      // Every lit edge faces the light below the couch.
      expect(face.normal.y).toBeGreaterThan(0);
    }
  });
});
