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

// The shift that lands one of a moved section's ends exactly on the nearest other end within
// the snap radius, or null when none is in reach.
export function translateSnap(ownEnds: readonly Point[], otherEnds: readonly Point[]): Point | null {
  let best: Point | null = null;
  let bestDistance = END_SNAP_RADIUS_CM;
  for (const own of ownEnds) {
    for (const other of otherEnds) {
      const d = Math.hypot(other.x - own.x, other.y - own.y);
      if (d <= bestDistance) {
        bestDistance = d;
        best = { x: other.x - own.x, y: other.y - own.y };
      }
    }
  }
  return best;
}

// Members of a joint rebuilt after its point moved: each keeps its far end and now reaches the
// new joint point; null when a member would fall below the minimum length.
export function followJoint(
  members: readonly { fixed: Point; atStart: boolean }[],
  joint: Point,
  minLengthCm: number,
): { x: number; y: number; rotation: number; lengthCm: number }[] | null {
  const rebuilt = [];
  for (const { fixed, atStart } of members) {
    const lengthCm = Math.hypot(joint.x - fixed.x, joint.y - fixed.y);
    if (lengthCm < minLengthCm) return null;
    const towardsJoint = Math.atan2(joint.y - fixed.y, joint.x - fixed.x);
    // A member whose start lies at the joint runs from the joint to its fixed end.
    rebuilt.push(
      atStart
        ? { x: joint.x, y: joint.y, rotation: towardsJoint + Math.PI, lengthCm }
        : { x: fixed.x, y: fixed.y, rotation: towardsJoint, lengthCm },
    );
  }
  return rebuilt;
}
