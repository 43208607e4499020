// Sections are the plan's long strips (walls, roads, dolly track, couch pieces): they run from
// their origin along their rotation for their length. Joints and runs are derived from the
// poses every time; nothing about them is stored.
import { add, direction, distance, dot, type Point, samePoint, scale, sub } from "./vec";

export interface JoinFace {
  depthCm: number;
}

export interface SectionPose {
  x: number;
  y: number;
  rotation: number;
  lengthCm: number;
  joinFaces?: { start?: JoinFace; end?: JoinFace };
}

export type SectionEnd = "start" | "end";

export interface SectionJoint {
  index: number;
  end: SectionEnd;
}

export interface RunLink {
  index: number;
  reversed: boolean;
  offsetCm: number;
}

export interface SectionRun {
  links: RunLink[];
  lengthCm: number;
  closed: boolean;
}

export interface RunPiece {
  index: number;
  reversed: boolean;
  startCm: number;
  lengthCm: number;
}

export const JOINT_TOLERANCE_CM = 0.001;

export const sectionStart = (pose: SectionPose): Point => ({ x: pose.x, y: pose.y });
export const sectionEnd = (pose: SectionPose): Point => add(sectionStart(pose), scale(direction(pose.rotation), pose.lengthCm));
export const endPoint = (pose: SectionPose, end: SectionEnd): Point => (end === "start" ? sectionStart(pose) : sectionEnd(pose));

// The direction pointing out of a section at one of its ends.
const outwardAngle = (pose: SectionPose, end: SectionEnd): number => (end === "start" ? pose.rotation + Math.PI : pose.rotation);

// Whether two section ends may join: sections without join faces join any coincident end; a
// piece with faces joins only face to face, at equal depth, outward directions opposite, and
// an end onto a start, so that the two pieces face the same way (two ends meeting would put a
// piece turned round beside one that is not).
export function facesJoin(a: SectionPose, aEnd: SectionEnd, b: SectionPose, bEnd: SectionEnd): boolean {
  if (!a.joinFaces && !b.joinFaces) return true;
  const faceA = a.joinFaces?.[aEnd];
  const faceB = b.joinFaces?.[bEnd];
  if (!faceA || !faceB || aEnd === bEnd) return false;
  if (Math.abs(faceA.depthCm - faceB.depthCm) > JOINT_TOLERANCE_CM) return false;
  return Math.abs(Math.cos(outwardAngle(a, aEnd) - outwardAngle(b, bEnd)) + 1) <= 1e-10;
}

// The ends of the other sections meeting at `point` that may join the section at `index`.
export function sectionJoints(poses: readonly SectionPose[], point: Point, index: number): SectionJoint[] {
  const own = poses[index]!;
  const ownEnd: SectionEnd = samePoint(sectionStart(own), point, JOINT_TOLERANCE_CM) ? "start" : "end";
  const joints: SectionJoint[] = [];
  poses.forEach((pose, other) => {
    if (other === index) return;
    for (const end of ["start", "end"] as const) {
      if (samePoint(endPoint(pose, end), point, JOINT_TOLERANCE_CM) && facesJoin(own, ownEnd, pose, end)) {
        joints.push({ index: other, end });
      }
    }
  });
  return joints;
}

const farEnd = (link: { reversed: boolean }): SectionEnd => (link.reversed ? "start" : "end");
const nearEnd = (link: { reversed: boolean }): SectionEnd => (link.reversed ? "end" : "start");

function nextJoint(joints: SectionJoint[], restriction: readonly number[]): SectionJoint | null {
  if (joints.length === 1) return joints[0]!;
  const allowed = joints.filter((joint) => restriction.includes(joint.index));
  return allowed.length === 1 ? allowed[0]! : null;
}

// The maximal chain of sections through `index`, walked forward unless `reversed`. At a
// branch the walk goes on only into the one section of `restriction` meeting there.
export function sectionRun(
  poses: readonly SectionPose[],
  index: number,
  reversed = false,
  restriction: readonly number[] = [],
): SectionRun {
  const links: { index: number; reversed: boolean }[] = [{ index, reversed }];
  const inRun = new Set([index]);
  let closed = false;
  for (;;) {
    const last = links[links.length - 1]!;
    const joint = nextJoint(sectionJoints(poses, endPoint(poses[last.index]!, farEnd(last)), last.index), restriction);
    if (!joint) break;
    if (joint.index === index) {
      closed = true;
      break;
    }
    if (inRun.has(joint.index)) break;
    inRun.add(joint.index);
    links.push({ index: joint.index, reversed: joint.end === "end" });
  }
  if (!closed) {
    for (;;) {
      const first = links[0]!;
      const joint = nextJoint(sectionJoints(poses, endPoint(poses[first.index]!, nearEnd(first)), first.index), restriction);
      if (!joint || inRun.has(joint.index)) break;
      inRun.add(joint.index);
      links.unshift({ index: joint.index, reversed: joint.end === "start" });
    }
  }
  let offsetCm = 0;
  const withOffsets = links.map((link) => {
    const placed = { ...link, offsetCm };
    offsetCm += poses[link.index]!.lengthCm;
    return placed;
  });
  return { links: withOffsets, lengthCm: offsetCm, closed };
}

// The parts of the run interval [startCm, startCm + lengthCm] on each section, in the
// sections' own coordinates. On a closed run the interval may wrap past the beginning.
export function runPieces(poses: readonly SectionPose[], run: SectionRun, startCm: number, lengthCm: number): RunPiece[] {
  const total = run.lengthCm;
  const start = run.closed && total > 0 ? ((startCm % total) + total) % total : startCm;
  const end = start + lengthCm;
  const laps = run.closed ? [0, total] : [0];
  const pieces: RunPiece[] = [];
  for (const lap of laps) {
    for (const link of run.links) {
      const length = poses[link.index]!.lengthCm;
      const offset = link.offsetCm + lap;
      const lo = Math.max(start, offset);
      const hi = Math.min(end, offset + length);
      if (hi - lo <= 1e-6) continue;
      const from = link.reversed ? length - (hi - offset) : lo - offset;
      pieces.push({ index: link.index, reversed: link.reversed, startCm: from, lengthCm: hi - lo });
    }
  }
  return pieces;
}

// The distance along a section of the point of it nearest to `point`.
export function projectOnSection(pose: SectionPose, point: Point): number {
  const along = dot(sub(point, sectionStart(pose)), direction(pose.rotation));
  return Math.min(pose.lengthCm, Math.max(0, along));
}

export const pointOnSection = (pose: SectionPose, alongCm: number): Point =>
  add(sectionStart(pose), scale(direction(pose.rotation), alongCm));

// The run distance of the run point nearest to a page point.
export function runPosition(poses: readonly SectionPose[], run: SectionRun, point: Point): number {
  let best = { distance: Infinity, position: 0 };
  for (const link of run.links) {
    const pose = poses[link.index]!;
    const along = projectOnSection(pose, point);
    const gap = distance(pointOnSection(pose, along), point);
    if (gap < best.distance) {
      best = { distance: gap, position: link.offsetCm + (link.reversed ? pose.lengthCm - along : along) };
    }
  }
  return best.position;
}
