// What the user does to an opening on its walls: stretching it by an end, sliding it along its
// run, and joining two openings that meet at a corner.
import { MIN_OPENING_CM, type OpeningBinding } from "./openings";
import type { DoorSettings } from "./records";
import type { OutlineSection } from "./sectionOutline";
import { endPoint, sectionJoints, type SectionRun } from "./sections";
import { type Point, samePoint } from "./vec";

const POSITION_TOLERANCE = 1e-4;

export interface RunInterval {
  startCm: number;
  lengthCm: number;
}

// On a closed run, the copy of a run distance nearest to `near`.
const nearestLap = (run: SectionRun, position: number, near: number) =>
  run.closed && run.lengthCm > 0 ? position + Math.round((near - position) / run.lengthCm) * run.lengthCm : position;

// The interval after one end was dragged to the run distance `toCm`; the other end stays, the
// opening keeps at least the smallest length and stays inside an open run.
export function dragOpeningEnd(run: SectionRun, current: RunInterval, end: "start" | "end", toCm: number): RunInterval {
  const longest = run.lengthCm;
  if (end === "end") {
    const target = nearestLap(run, toCm, current.startCm + current.lengthCm);
    const room = run.closed ? longest : longest - current.startCm;
    return { startCm: current.startCm, lengthCm: Math.min(room, Math.max(MIN_OPENING_CM, target - current.startCm)) };
  }
  const fixed = current.startCm + current.lengthCm;
  const target = nearestLap(run, toCm, current.startCm);
  const room = run.closed ? longest : fixed;
  const lengthCm = Math.min(room, Math.max(MIN_OPENING_CM, fixed - target));
  return { startCm: fixed - lengthCm, lengthCm };
}

// The interval of an opening slid so that it starts `grabCm` before the pointer's run distance.
export function slideOpening(run: SectionRun, lengthCm: number, pointerCm: number, grabCm: number): RunInterval {
  const length = Math.min(run.lengthCm, Math.max(MIN_OPENING_CM, lengthCm));
  const start = pointerCm - grabCm;
  return { startCm: run.closed ? start : Math.min(Math.max(0, start), run.lengthCm - length), lengthCm: length };
}

// An opening as the corner merge sees it: its kind, its two ends on the page and its pieces.
export interface OpeningAtCorner {
  door: DoorSettings | null;
  near: Point;
  far: Point;
  bindings: readonly OpeningBinding[];
  piecesCm: readonly number[];
}

export interface CornerMerge {
  // Which opening stays: "self" or the index among the others; the other one goes.
  keep: "self" | number;
  drop: "self" | number;
  bindings: OpeningBinding[];
  piecesCm: number[];
}

interface Piece {
  wall: number;
  startCm: number;
  lengthCm: number;
}

const piecesOf = (opening: OpeningAtCorner): Piece[] =>
  [...opening.bindings]
    .sort((a, b) => a.order - b.order)
    .map((b, i) => ({ wall: b.wall, startCm: b.startCm, lengthCm: opening.piecesCm[i] ?? 0 }));

const mergeable = (a: OpeningAtCorner, b: OpeningAtCorner, aEnd: "near" | "far", bEnd: "near" | "far") => {
  if (!a.door && !b.door) return true;
  if (!a.door || !b.door) return false;
  return a.door.open === b.door.open && a.door.hinge === b.door.hinge && a.door.swing === b.door.swing && aEnd !== bEnd;
};

// Whether an end of this opening sits on a corner of its wall where exactly one other wall
// meets and another opening on that wall ends: then the two become one (windows with windows,
// doors with doors of the same settings meeting near end to far end). At most one merge.
export function cornerMerge(
  walls: readonly OutlineSection[],
  self: OpeningAtCorner,
  others: readonly OpeningAtCorner[],
): CornerMerge | null {
  const own = piecesOf(self);
  if (!own.length) return null;
  for (const end of ["near", "far"] as const) {
    const corner = self[end];
    const wall = (end === "near" ? own[0] : own[own.length - 1])!.wall;
    const pose = walls[wall];
    if (!pose || !(["start", "end"] as const).some((e) => samePoint(endPoint(pose, e), corner, POSITION_TOLERANCE))) continue;
    const meeting = sectionJoints(walls, corner, wall);
    if (meeting.length !== 1) continue;
    const otherWall = meeting[0]!.index;
    for (const [index, other] of others.entries()) {
      if (!other.bindings.some((b) => b.wall === otherWall)) continue;
      const touching = (["near", "far"] as const).find((e) => samePoint(other[e], corner, POSITION_TOLERANCE));
      if (!touching || !mergeable(self, other, end, touching)) continue;
      const theirs = piecesOf(other);
      const pieces =
        end === "far"
          ? [...own, ...(touching === "far" ? theirs.reverse() : theirs)]
          : [...(touching === "near" ? theirs.reverse() : theirs), ...own];
      return {
        keep: end === "far" ? "self" : index,
        drop: end === "far" ? index : "self",
        bindings: pieces.map((p, order) => ({ wall: p.wall, startCm: p.startCm, order })),
        piecesCm: pieces.map((p) => p.lengthCm),
      };
    }
  }
  return null;
}
