// How much of a light's output gets from one point to another through the plan's occluders.
import type { Point } from "../../model/vec";
import { type Occluder, PANE_TRANSMISSION } from "./occluder";

// Crossings this close to either end of the sight line are the surfaces at its ends, not in its way.
const END_CLEARANCE = 1e-6;

const cross = (a: Point, b: Point) => a.x * b.y - a.y * b.x;

// How far along a→b (0 at a, 1 at b) the line meets the segment, when it meets it within the
// segment's own ends; null when it misses or runs parallel.
export function crossingAlong(a: Point, b: Point, segment: Pick<Occluder, "a" | "b">): number | null {
  const d = { x: b.x - a.x, y: b.y - a.y };
  const e = { x: segment.b.x - segment.a.x, y: segment.b.y - segment.a.y };
  const denominator = cross(d, e);
  if (denominator === 0) return null;
  const w = { x: segment.a.x - a.x, y: segment.a.y - a.y };
  const u = cross(w, d) / denominator;
  return u >= 0 && u <= 1 ? cross(w, e) / denominator : null;
}

const inTheWay = (a: Point, b: Point, occluder: Occluder) => {
  const t = crossingAlong(a, b, occluder);
  return t !== null && t > END_CLEARANCE && t < 1 - END_CLEARANCE;
};

// 0 behind anything opaque; each glass pane passes 0.55; a soft object dims once however many of
// its edges the line crosses.
export function transmissionAlong(light: Point, point: Point, occluders: readonly Occluder[]): number {
  let panes = 0;
  let soft = 1;
  const softSeen = new Set<string>();
  for (const occluder of occluders) {
    if (!inTheWay(light, point, occluder)) continue;
    if (occluder.kind === "opaque" || occluder.kind === "bound") return 0;
    if (occluder.kind === "glass") panes += 1;
    else {
      const object = occluder.objectId ?? occluder.pattern?.id ?? "";
      if (softSeen.has(object)) continue;
      softSeen.add(object);
      soft *= occluder.transmission ?? 1;
    }
  }
  return PANE_TRANSMISSION ** panes * soft;
}
