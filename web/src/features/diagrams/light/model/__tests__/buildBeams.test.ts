import { describe, expect, it } from "vitest";

import type { Point } from "../../../model/vec";
import { beamGradients } from "../beamLayer";
import { buildBeams, type CameraSource, type LightSource } from "../buildBeams";
import { collectOccluders, type SceneryRecord, type WallRecord } from "../collectOccluders";
import { emitterPlane } from "../lightParts";
import { LIGHT_DEFAULTS, type LightProps } from "../lightProps";
import { pointInPolygon } from "../polygon";
import type { ShadowField, ShadowFieldRequest } from "../previewBeam";
import { createShadowFrameCache } from "../shadowFrame";
import type { VisibilityBand } from "../visibilityBands";

const at = (x: number, y: number) => (p: Point) => ({ x: p.x + x, y: p.y + y });
const light = (id: string, props: Partial<LightProps>, x = 0, y = 0): LightSource => ({
  id,
  props: { ...LIGHT_DEFAULTS, ...props },
  rotation: 0,
  toPage: at(x, y),
});
// A wall 20 cm thick along y = `y`, from x = -400 to 400.
const wall = (y: number): WallRecord => ({
  id: `shape:wall${y}`,
  pose: { x: -400, y, rotation: 0, lengthCm: 800 },
  thicknessCm: 20,
  windows: [],
  doors: [],
});
const table = (x: number, y: number): SceneryRecord => ({ id: "shape:table", props: { kind: "table", w: 80, h: 80 }, toPage: at(x, y) });
const occludersOf = (walls: WallRecord[], scenery: SceneryRecord[] = []) => collectOccluders(walls, scenery, () => null);
const noField = (request: ShadowFieldRequest): ShadowField => ({ image: null, bounds: request.bounds, width: 1, height: 1, objects: 0 });

const lit = (bands: readonly VisibilityBand[], point: Point) => bands.some((b) => pointInPolygon(point, b.points));

describe("buildBeams", () => {
  it("lights a full circle round a bare bulb, fading from its centre", () => {
    const [beam] = buildBeams(
      { lights: [light("shape:bulb", { fixture: "practical", throwCm: 60 }, 100, 50)], cameras: [] },
      occludersOf([]),
      noField,
    );
    expect(beam!.radial).toBe(true);
    expect(beam!.apex).toEqual({ x: 100, y: 50 });
    expect(beam!.axisStart).toEqual({ x: 100, y: 50 });
    expect(beam!.outline).toHaveLength(64);
    for (const p of beam!.outline) expect(Math.hypot(p.x - 100, p.y - 50)).toBeCloseTo(60, 9);
    expect(beam!.bands).toHaveLength(1);
    for (const angle of [0, 1, 2, 3, 4, 5, 6])
      expect(lit(beam!.bands, { x: 100 + 55 * Math.cos(angle), y: 50 + 55 * Math.sin(angle) })).toBe(true);
    expect(beamGradients(beam!).map((g) => g.id)).toEqual(["dg-falloff-shape_3a_bulb"]);
    expect(beam!.placementBlocked).toBe(false);
  });

  it("pulls the apex of a light backed against a wall in front of it, and lights nothing behind the wall", () => {
    const mouth = emitterPlane("led", "none", "small");
    // The wall's near face lies between the light's mouth and its cone's apex behind it.
    const face = mouth.planeCm + 3;
    const [beam] = buildBeams({ lights: [light("shape:key", {})], cameras: [] }, occludersOf([wall(face + 10)]), noField);
    expect(beam!.apex.x).toBeCloseTo(0, 9);
    expect(beam!.apex.y).toBeCloseTo(face - 0.01, 6);
    expect(beam!.bands.length).toBeGreaterThan(0);
    expect(beam!.bands.flatMap((b) => b.points).filter((p) => p.y > face + 1e-6)).toEqual([]);
    expect(beam!.placementBlocked).toBe(false);
  });

  it.each<[string, LightSource, WallRecord[], boolean]>([
    ["a light standing in a wall", light("shape:in", {}), [wall(0)], true],
    ["a light in the open", light("shape:open", {}, 0, -100), [wall(0)], false],
  ])("marks %s as blocked: %s", (_, source, walls, blocked) => {
    const [beam] = buildBeams({ lights: [source], cameras: [] }, occludersOf(walls), noField);
    expect(beam!.placementBlocked).toBe(blocked);
  });

  it("gives a camera a field of view without colour, shadows or placement", () => {
    const camera: CameraSource = { id: "shape:cam", props: { throwCm: 500, fovDeg: 40 }, rotation: 0, toPage: at(0, 300) };
    const [beam] = buildBeams({ lights: [], cameras: [camera] }, occludersOf([], [table(0, 0)]), noField);
    expect(beam!.colour).toBeNull();
    expect(beam!.intensity).toBeNull();
    expect(beam!.shadows).toEqual({ kind: "none" });
    expect(beam!.apex).toEqual({ x: 0, y: 300 });
    expect(beam!.outline[0]).toEqual({ x: 0, y: 300 });
    expect(beam!.outline.map((p) => Math.round(p.y))).toEqual([300, -200, -200]);
    expect(beamGradients(beam!)).toEqual([]);
  });

  it("asks for a shadow field over the bands snapped to the grid, and keeps the wall bands when it comes", () => {
    const requests: ShadowFieldRequest[] = [];
    const field = (request: ShadowFieldRequest): ShadowField => {
      requests.push(request);
      return { image: "data:image/png;base64,", bounds: request.bounds, width: 1, height: 1, objects: request.objects.length };
    };
    const source = light("shape:key", {}, 0, 400);
    const [beam] = buildBeams({ lights: [source], cameras: [] }, occludersOf([], [table(-40, 0)]), field);
    expect(beam!.shadows.kind).toBe("field");
    expect(requests).toHaveLength(1);
    const { bounds, apex, objects } = requests[0]!;
    expect(apex).toEqual(beam!.axisStart);
    expect(objects.map((o) => o.id)).toEqual(["shape:table"]);
    for (const v of [bounds.minX, bounds.minY, bounds.maxX, bounds.maxY]) expect(Math.abs(v % 128)).toBe(0);
    // Behind the table the bands still light the floor: the field does the shading.
    expect(lit(beam!.bands, { x: 0, y: -100 })).toBe(true);
  });

  it("cuts the bands with the scenery when no field can be made", () => {
    const source = light("shape:key", {}, 0, 400);
    const [beam] = buildBeams({ lights: [source], cameras: [] }, occludersOf([], [table(-40, 0)]), noField);
    expect(beam!.shadows).toEqual({ kind: "hard" });
    expect(lit(beam!.bands, { x: 0, y: -100 })).toBe(false);
    expect(lit(beam!.bands, { x: 0, y: 200 })).toBe(true);
    expect(beam!.bands.every((b) => b.patterns.length === 0)).toBe(true);
  });

  it("draws a spotlight's gobo from its axis start with the light's id", () => {
    const [beam] = buildBeams(
      { lights: [light("shape:spot", { attachment: "spotlight", gobo: "blinds", beamAngleDeg: 30 }, 10, 20)], cameras: [] },
      occludersOf([]),
      noField,
    );
    expect(beam!.gobo).toEqual({ id: "shape:spot", kind: "blinds", origin: beam!.axisStart });
  });

  it.each<[string, LightSource, SceneryRecord[], boolean, string]>([
    ["a light facing a table with a GPU", light("shape:key", {}, 0, 400), [table(-40, 0)], true, "native"],
    ["the same light without a GPU", light("shape:key", {}, 0, 400), [table(-40, 0)], false, "hard"],
    ["a bare bulb with a GPU", light("shape:bulb", { fixture: "practical", throwCm: 600 }, 0, 400), [table(-40, 0)], true, "hard"],
    ["a light whose mouth the table overlaps", light("shape:key", {}, 0, 0), [table(-40, -40)], true, "hard"],
  ])("shades %s with %s shadows", (_, source, scenery, gpu, kind) => {
    const [beam] = buildBeams({ lights: [source], cameras: [] }, occludersOf([], scenery), noField, gpu ? createShadowFrameCache() : null);
    expect(beam!.shadows.kind).toBe(kind);
  });

  it("gives native shadows one frame per object, from the light's axis start", () => {
    const [beam] = buildBeams(
      { lights: [light("shape:key", {}, 0, 400)], cameras: [] },
      occludersOf([], [table(-40, 0), { ...table(100, 0), id: "shape:desk" }]),
      noField,
      createShadowFrameCache(),
    );
    const shadows = beam!.shadows;
    if (shadows.kind !== "native") throw new Error(`expected native shadows, got ${shadows.kind}`);
    expect(shadows.frames.map((f) => f.objectId)).toEqual(["shape:table", "shape:desk"]);
    expect(shadows.frames[0]!.origin).toEqual(beam!.axisStart);
    // The wall bands stay whole: the GPU does the shading.
    expect(lit(beam!.bands, { x: 0, y: -100 })).toBe(true);
  });

  it("carries a scenery outline into its native frame as contact edges", () => {
    const occluders = occludersOf([], [table(-40, 0)]);
    const edge = { a: { x: -30, y: 10 }, b: { x: 30, y: 10 } };
    const sample = { ...edge, midpoint: { x: 0, y: 10 }, normal: { x: 0, y: 1 }, start: 0, end: 0.5 };
    const identity = { a: 1, b: 0, c: 0, d: 1, e: 0, f: 0 };
    occluders.outlines.push({
      id: "shape:table",
      pieces: [{ path: "", transform: identity, samples: [sample] }],
      area: 1,
      perimeter: 1,
      strokeScale: 1,
      transform: identity,
    });
    const [beam] = buildBeams({ lights: [light("shape:key", {}, 0, 400)], cameras: [] }, occluders, noField, createShadowFrameCache());
    const shadows = beam!.shadows;
    if (shadows.kind !== "native") throw new Error(`expected native shadows, got ${shadows.kind}`);
    expect(shadows.frames[0]!.contactEdges).toHaveLength(1);
    // The edge lies about 390 cm ahead of the light at y 400, the mouth a little in front of it.
    expect(shadows.frames[0]!.farContact).toBeCloseTo(390, 0);
  });

  it.each<[boolean, string[], boolean]>([
    [false, ["shape:wall-200"], false],
    [true, ["shape:table", "shape:wall-200"], true],
  ])("with bounce %s lights the faces of %j and bounces: %s", (bounce, surfaces, bounces) => {
    const source = light("shape:key", { throwCm: 600 }, 0, 300);
    const [beam, camera] = buildBeams(
      { lights: [source], cameras: [{ id: "shape:cam", props: { throwCm: 500, fovDeg: 40 }, rotation: 0, toPage: at(0, 300) }] },
      occludersOf([wall(-200)], [table(-40, 0)]),
      noField,
      null,
      bounce,
    );
    expect([...new Set(beam!.faces.map((f) => f.surfaceId))].sort()).toEqual(surfaces);
    expect(beam!.bounces.length > 0).toBe(bounces);
    expect([camera!.faces, camera!.bounces]).toEqual([[], []]);
  });
});
