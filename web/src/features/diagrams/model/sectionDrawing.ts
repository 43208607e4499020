// Where a section drawn or stretched from a fixed point towards the pointer ends: its direction
// snaps to 45° steps when within 7.5° of one, its length is the pointer's projection on it.
import { type Point } from "./vec";

export const ANGLE_STEP = Math.PI / 4;
export const ANGLE_TOLERANCE = (7.5 * Math.PI) / 180;
export const END_SNAP_RADIUS_CM = 30;
export const DRAG_START_CM = 2;

export function snapSectionDirection(origin: Point, pointer: Point, minLengthCm: number, snap: boolean) {
  const raw = Math.atan2(pointer.y - origin.y, pointer.x - origin.x);
  const nearest = Math.round(raw / ANGLE_STEP) * ANGLE_STEP;
  const rotation = snap && Math.abs(raw - nearest) <= ANGLE_TOLERANCE ? nearest : raw;
  const projection = (pointer.x - origin.x) * Math.cos(rotation) + (pointer.y - origin.y) * Math.sin(rotation);
  return { rotation, lengthCm: Math.max(minLengthCm, projection) };
}

// The end of a section drawn from `origin`: an existing end within the snap radius (and not
// too near the origin) is taken exactly; otherwise the snapped direction and projected length.
export function drawnSectionEnd(
  origin: Point,
  pointer: Point,
  ends: readonly Point[],
  minLengthCm: number,
  snap: boolean,
): { rotation: number; lengthCm: number } {
  let best: Point | null = null;
  let bestDistance = END_SNAP_RADIUS_CM;
  for (const end of ends) {
    if (Math.hypot(end.x - origin.x, end.y - origin.y) < minLengthCm) continue;
    const d = Math.hypot(end.x - pointer.x, end.y - pointer.y);
    if (d <= bestDistance) {
      best = end;
      bestDistance = d;
    }
  }
  if (best) {
    return { rotation: Math.atan2(best.y - origin.y, best.x - origin.x), lengthCm: Math.hypot(best.x - origin.x, best.y - origin.y) };
  }
  return snapSectionDirection(origin, pointer, minLengthCm, snap);
}

// The start of a new section: the nearest existing end within the snap radius, else the pointer.
export function drawnSectionStart(pointer: Point, ends: readonly Point[]): Point {
  let best: Point = pointer;
  let bestDistance = END_SNAP_RADIUS_CM;
  for (const end of ends) {
    const d = Math.hypot(end.x - pointer.x, end.y - pointer.y);
    if (d <= bestDistance) {
      best = end;
      bestDistance = d;
    }
  }
  return best;
}
