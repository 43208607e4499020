import { describe, expect, it } from "vitest";

import { beamLighting } from "../beamLighting";
import { collectOccluders, type SceneryRecord, type WallRecord } from "../collectOccluders";

// A light at the origin shining up at a sofa 150 cm away, with a wall behind it.
const wall: WallRecord = {
  id: "shape:wall",
  pose: { x: -300, y: -400, rotation: 0, lengthCm: 600 },
  thicknessCm: 20,
  windows: [],
  doors: [],
};
const sofa: SceneryRecord = {
  id: "shape:sofa",
  props: { kind: "couch-middle-piece", w: 100, h: 90 },
  toPage: (p) => ({ x: p.x - 50, y: p.y - 240 }),
};
const set = collectOccluders([wall], [sofa], () => null);
const outline = [
  { x: -500, y: -600 },
  { x: 500, y: -600 },
  { x: 500, y: 10 },
  { x: -500, y: 10 },
];

describe("beamLighting", () => {
  it("lights only walls, and bounces nothing, while bounce is off", () => {
    const { faces, bounces } = beamLighting({ x: 0, y: 0 }, outline, set, false);
    expect(new Set(faces.map((f) => f.surfaceId))).toEqual(new Set(["shape:wall"]));
    expect(bounces).toEqual([]);
  });

  it("bounces the sofa's lit edge with its own factor once bounce is on", () => {
    const { faces, bounces } = beamLighting({ x: 0, y: 0 }, outline, set, true);
    expect(faces.some((f) => f.surfaceId === "shape:sofa")).toBe(true);
    const fromSofa = bounces.find((b) => b.face.surfaceId === "shape:sofa")!;
    expect(fromSofa.face.bounce).toBe(0.1);
    expect(fromSofa.face.normal.y).toBeGreaterThan(0);
    expect(fromSofa.bands.length).toBeGreaterThan(0);
    expect(bounces.find((b) => b.face.surfaceId === "shape:wall")!.face.bounce).toBe(0.18);
  });
});
