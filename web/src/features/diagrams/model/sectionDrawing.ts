// Where a section drawn or stretched from a fixed point towards the pointer ends: its direction
// snaps to 45° steps when within 7.5° of one, its length is the pointer's projection on it.
import { type Point, samePoint } from "./vec";

export const ANGLE_STEP = Math.PI / 4;
export const ANGLE_TOLERANCE = (7.5 * Math.PI) / 180;
export const END_SNAP_RADIUS_CM = 30;
export const DRAG_START_CM = 2;
// Ends within this many screen pixels of the pointer's x or y line it up with them.
export const ALIGN_TOLERANCE_PX = 8;

export function snapSectionDirection(origin: Point, pointer: Point, minLengthCm: number, snap: boolean) {
  const raw = Math.atan2(pointer.y - origin.y, pointer.x - origin.x);
  const nearest = Math.round(raw / ANGLE_STEP) * ANGLE_STEP;
  const rotation = snap && Math.abs(raw - nearest) <= ANGLE_TOLERANCE ? nearest : raw;
  const projection = (pointer.x - origin.x) * Math.cos(rotation) + (pointer.y - origin.y) * Math.sin(rotation);
  return { rotation, lengthCm: Math.max(minLengthCm, projection) };
}

export type GuideAxis = "x" | "y";

// A dashed line from an existing end to the point that shares its x or its y.
export interface Guide {
  axis: GuideAxis;
  source: Point;
}

export interface DrawingSection {
  start: Point;
  end: Point;
  lengthCm: number;
}

export interface DrawnEnd {
  rotation: number;
  lengthCm: number;
  point: Point;
  guides: Guide[];
  // The index of an existing section of exactly this length, or null.
  match: number | null;
}

const sameCoordinate = (a: number, b: number) => Math.abs(a - b) <= 1e-9;
const isMultipleOf = (angle: number, step: number) => Math.abs(angle / step - Math.round(angle / step)) < 1e-9;
const pointAlong = (origin: Point, rotation: number, lengthCm: number): Point => ({
  x: origin.x + Math.cos(rotation) * lengthCm,
  y: origin.y + Math.sin(rotation) * lengthCm,
});

// For each axis, the end nearest the point whose coordinate on that axis equals the point's
// (the point itself, when it is an end, guides nothing).
export function guidesAt(point: Point, ends: readonly Point[]): Guide[] {
  const guides: Guide[] = [];
  for (const axis of ["x", "y"] as const) {
    const aligned = ends.filter((end) => sameCoordinate(end[axis], point[axis]) && !samePoint(end, point, 1e-9));
    const nearest = aligned.sort((a, b) => Math.hypot(a.x - point.x, a.y - point.y) - Math.hypot(b.x - point.x, b.y - point.y))[0];
    if (nearest) guides.push({ axis, source: nearest });
  }
  return guides;
}

// The coordinate on one axis of the candidate end nearest the point on that axis within the
// tolerance; ties go to the end nearer the point, then to the smaller x, then the smaller y.
function alignedCoordinate(point: Point, ends: readonly Point[], axis: GuideAxis, tolerance: number): number | null {
  const near = ends
    .filter((end) => Math.abs(end[axis] - point[axis]) <= tolerance)
    .sort(
      (a, b) =>
        Math.abs(a[axis] - point[axis]) - Math.abs(b[axis] - point[axis]) ||
        Math.hypot(a.x - point.x, a.y - point.y) - Math.hypot(b.x - point.x, b.y - point.y) ||
        a.x - b.x ||
        a.y - b.y,
    );
  return near[0] ? near[0][axis] : null;
}

// The start of a new section: the nearest existing end within the snap radius; else, unless
// `precise`, the pointer with its x and its y moved onto those of an end aligned within the
// tolerance; else the pointer itself.
export function drawnSectionStart(
  pointer: Point,
  ends: readonly Point[],
  toleranceCm: number,
  precise: boolean,
): { point: Point; guides: Guide[] } {
  let best: Point | null = null;
  let bestDistance = END_SNAP_RADIUS_CM;
  for (const end of ends) {
    const d = Math.hypot(end.x - pointer.x, end.y - pointer.y);
    if (d <= bestDistance) {
      best = end;
      bestDistance = d;
    }
  }
  if (precise) return { point: best ?? pointer, guides: [] };
  const point = best ?? {
    x: alignedCoordinate(pointer, ends, "x", toleranceCm) ?? pointer.x,
    y: alignedCoordinate(pointer, ends, "y", toleranceCm) ?? pointer.y,
  };
  return { point, guides: guidesAt(point, ends) };
}

// A length along the rotation that puts the end exactly on an aligned x or y, on a 45° step.
function alignedLength(
  origin: Point,
  rotation: number,
  lengthCm: number,
  ends: readonly Point[],
  minLengthCm: number,
  toleranceCm: number,
): number | null {
  const end = pointAlong(origin, rotation, lengthCm);
  const unit = { x: Math.cos(rotation), y: Math.sin(rotation) };
  const lengths: number[] = [];
  for (const axis of ["x", "y"] as const) {
    if (Math.abs(unit[axis]) < 1e-9) continue;
    for (const candidate of ends) {
      if (Math.abs(candidate[axis] - end[axis]) > toleranceCm) continue;
      const length = (candidate[axis] - origin[axis]) / unit[axis];
      if (length >= minLengthCm && Math.abs(length - lengthCm) <= toleranceCm) lengths.push(length);
    }
  }
  lengths.sort((a, b) => Math.abs(a - lengthCm) - Math.abs(b - lengthCm) || a - b);
  return lengths[0] ?? null;
}

// The end of a section drawn from `origin` towards the pointer. An existing end within the snap
// radius (and not too near the origin) is taken exactly. Otherwise the direction snaps to 45°
// steps and the length is the pointer's projection; then, unless `precise`, the end moves onto
// the x or y of an aligned end, or the length takes that of an existing section within the
// tolerance. `ends` are the page's section ends, `sections` the page's sections.
export function drawnSectionEnd(
  origin: Point,
  pointer: Point,
  ends: readonly Point[],
  sections: readonly DrawingSection[],
  minLengthCm: number,
  toleranceCm: number,
  precise: boolean,
): DrawnEnd {
  const candidates = ends.filter((end) => !samePoint(end, origin, 1e-9));
  const finish = (rotation: number, lengthCm: number): DrawnEnd => {
    const point = pointAlong(origin, rotation, lengthCm);
    if (precise) return { rotation, lengthCm, point, guides: [], match: null };
    const match = sections.findIndex((s) => Math.abs(s.lengthCm - lengthCm) <= 1e-9);
    return { rotation, lengthCm, point, guides: guidesAt(point, candidates), match: match >= 0 ? match : null };
  };

  let reached: Point | null = null;
  let reachedDistance = END_SNAP_RADIUS_CM;
  for (const end of candidates) {
    if (Math.hypot(end.x - origin.x, end.y - origin.y) < minLengthCm) continue;
    const d = Math.hypot(end.x - pointer.x, end.y - pointer.y);
    if (d <= reachedDistance) {
      reached = end;
      reachedDistance = d;
    }
  }
  if (reached) {
    return finish(Math.atan2(reached.y - origin.y, reached.x - origin.x), Math.hypot(reached.x - origin.x, reached.y - origin.y));
  }

  const snapped = snapSectionDirection(origin, pointer, minLengthCm, !precise);
  if (precise) return finish(snapped.rotation, snapped.lengthCm);

  if (isMultipleOf(snapped.rotation, ANGLE_STEP)) {
    const length = alignedLength(origin, snapped.rotation, snapped.lengthCm, candidates, minLengthCm, toleranceCm);
    if (length !== null) return finish(snapped.rotation, length);
  } else {
    const end = pointAlong(origin, snapped.rotation, snapped.lengthCm);
    const x = alignedCoordinate(end, candidates, "x", toleranceCm);
    const y = alignedCoordinate(end, candidates, "y", toleranceCm);
    const moved = { x: x ?? end.x, y: y ?? end.y };
    const reach = Math.hypot(moved.x - origin.x, moved.y - origin.y);
    if ((x !== null || y !== null) && reach >= minLengthCm) {
      return finish(Math.atan2(moved.y - origin.y, moved.x - origin.x), reach);
    }
  }

  const end = pointAlong(origin, snapped.rotation, snapped.lengthCm);
  const same = sections
    .map((section, index) => ({ section, index }))
    .filter(({ section }) => section.lengthCm >= minLengthCm && Math.abs(section.lengthCm - snapped.lengthCm) <= toleranceCm)
    .sort(
      (a, b) =>
        Math.hypot(a.section.start.x - end.x, a.section.start.y - end.y) -
          Math.hypot(b.section.start.x - end.x, b.section.start.y - end.y) || a.index - b.index,
    )[0];
  return finish(snapped.rotation, same ? same.section.lengthCm : snapped.lengthCm);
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
