// Where a beam may be seen from, and whether a light sits in a wall.
import { wallApertures, type WallSpan } from "../../model/openings";
import { subtractIntervals } from "../../model/intervals";
import { type Point, add, direction, distance, dot, scale, sub } from "../../model/vec";
import type { Occluder } from "./occluder";

// How far in front of a wall a pulled-in apex stops.
export const APEX_CLEARANCE = 0.01;

function crossingShare(p: Point, q: Point, s: Occluder): number | null {
  const r = sub(q, p);
  const e = sub(s.b, s.a);
  const denominator = r.x * e.y - r.y * e.x;
  if (denominator === 0) return null;
  const w = sub(s.a, p);
  const t = (w.x * e.y - w.y * e.x) / denominator;
  const u = (w.x * r.y - w.y * r.x) / denominator;
  return t >= 0 && t <= 1 && u >= 0 && u <= 1 ? t : null;
}

// A cone's apex lies behind the light; when a wall stands between the two, the apex is pulled
// to just in front of that wall so the beam never sees through it from behind.
export function visibilityApex(axisStart: Point, coneApex: Point, wallOccluders: readonly Occluder[]): Point {
  const length = distance(axisStart, coneApex);
  if (length === 0) return coneApex;
  let first = Infinity;
  for (const s of wallOccluders) {
    const t = crossingShare(axisStart, coneApex, s);
    if (t !== null) first = Math.min(first, t);
  }
  if (first === Infinity) return coneApex;
  const along = Math.max(0, first * length - APEX_CLEARANCE);
  return add(axisStart, scale(sub(coneApex, axisStart), along / length));
}

export interface BeamWall {
  pose: { x: number; y: number; rotation: number; lengthCm: number };
  thicknessCm: number;
  windows: readonly WallSpan[];
  doors: readonly (WallSpan & { open: boolean })[];
}

// Liang–Barsky: does the segment p→q enter the rectangle [x0, x1] × [y0, y1]?
function segmentMeetsRectangle(p: Point, q: Point, x0: number, x1: number, y0: number, y1: number): boolean {
  let enter = 0;
  let leave = 1;
  const d = sub(q, p);
  const sides: [number, number][] = [
    [-d.x, p.x - x0],
    [d.x, x1 - p.x],
    [-d.y, p.y - y0],
    [d.y, y1 - p.y],
  ];
  for (const [step, room] of sides) {
    if (step === 0) {
      if (room < 0) return false;
      continue;
    }
    const t = room / step;
    if (step < 0) enter = Math.max(enter, t);
    else leave = Math.min(leave, t);
    if (enter > leave) return false;
  }
  return true;
}

// Whether the mouth, from corner to corner, passes through a wall's solid stretches.
export function mouthInWall(mouthLeft: Point, mouthRight: Point, walls: readonly BeamWall[]): boolean {
  return walls.some((wall) => {
    const along = direction(wall.pose.rotation);
    const across = { x: -along.y, y: along.x };
    const local = (p: Point) => {
      const v = sub(p, wall.pose);
      return { x: dot(v, along), y: dot(v, across) };
    };
    const [p, q] = [local(mouthLeft), local(mouthRight)];
    const half = wall.thicknessCm / 2;
    const { apertures } = wallApertures(wall.pose.lengthCm, wall.windows, wall.doors);
    const solid = subtractIntervals([{ start: 0, end: wall.pose.lengthCm }], apertures);
    return solid.some((s) => segmentMeetsRectangle(p, q, s.start, s.end, -half, half));
  });
}

export function placementBlocked(
  light: { radial: boolean; bandCount: number; mouthLeft: Point; mouthRight: Point },
  walls: readonly BeamWall[],
): boolean {
  if (light.bandCount === 0) return true;
  return !light.radial && mouthInWall(light.mouthLeft, light.mouthRight, walls);
}
