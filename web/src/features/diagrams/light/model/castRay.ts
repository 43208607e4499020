// One ray from a beam's apex through the occluders: where it crosses each, and how much light is
// left on each stretch between crossings.
import type { Point } from "../../model/vec";
import type { Occluder, OccluderPattern } from "./occluder";

// The stretch of a ray that ends at `point`, and the light on it.
export interface RayRecord {
  point: Point;
  panes: number;
  softTransmission: number;
  patterns: OccluderPattern[];
}

// A hit this far outside a segment (as a share of its length) still counts: rays aimed exactly
// at a segment's end must not slip past it through rounding.
const END_SLACK = 1e-9;
const SAME_DISTANCE = 1e-9;

const stops = (o: Occluder) => o.kind === "opaque" || o.kind === "bound";
const cross = (a: Point, b: Point) => a.x * b.y - a.y * b.x;

interface Hit {
  distance: number;
  occluder: Occluder;
}

function hitsAlong(apex: Point, angle: number, segments: readonly Occluder[]): Hit[] {
  const d = { x: Math.cos(angle), y: Math.sin(angle) };
  const hits: Hit[] = [];
  for (const occluder of segments) {
    const e = { x: occluder.b.x - occluder.a.x, y: occluder.b.y - occluder.a.y };
    const denominator = cross(d, e);
    if (denominator === 0) continue;
    const w = { x: occluder.a.x - apex.x, y: occluder.a.y - apex.y };
    const distance = cross(w, e) / denominator;
    const along = cross(w, d) / denominator;
    if (distance < 0 || along < -END_SLACK || along > 1 + END_SLACK) continue;
    hits.push({ distance, occluder });
  }
  // At one distance a wall's face is met before the glass or foliage sharing its end.
  return hits.sort((p, q) =>
    Math.abs(p.distance - q.distance) > SAME_DISTANCE ? p.distance - q.distance : Number(stops(q.occluder)) - Number(stops(p.occluder)),
  );
}

// The records of one ray, or null when nothing stops it (it leaves through a gap in the bound).
export function castRay(apex: Point, angle: number, segments: readonly Occluder[]): RayRecord[] | null {
  const records: RayRecord[] = [];
  let panes = 0;
  let softTransmission = 1;
  let patterns: OccluderPattern[] = [];
  const softSeen = new Set<string>();
  for (const { distance, occluder } of hitsAlong(apex, angle, segments)) {
    if (occluder.kind === "soft") {
      // A soft object dims the light once, however many of its edges the ray crosses.
      const object = occluder.objectId ?? occluder.pattern?.id ?? "";
      if (softSeen.has(object)) continue;
      softSeen.add(object);
    }
    const point = { x: apex.x + Math.cos(angle) * distance, y: apex.y + Math.sin(angle) * distance };
    records.push({ point, panes, softTransmission, patterns });
    if (stops(occluder)) return records;
    if (occluder.kind === "glass") panes += 1;
    else {
      softTransmission *= occluder.transmission ?? 1;
      if (occluder.pattern) patterns = [...patterns, occluder.pattern].sort((p, q) => (p.id < q.id ? -1 : p.id > q.id ? 1 : 0));
    }
  }
  return null;
}
