// The outline of a section in its own frame (x along it from 0 to its length, thickness centred
// on the x axis). Joined ends mitre against their neighbours and reach a quarter of the
// thickness into them, so joined outlines overlap into one continuous border.
import { endPoint, JOINT_TOLERANCE_CM, type SectionEnd, type SectionPose } from "./sections";
import { add, direction, dot, type Point, samePoint, scale, sub } from "./vec";

// Half of the border band of the wall artwork, as a share of the thickness.
export const OUTLINE_BAND = (2.83085 + (33.971 - 31.14)) / 2 / 33.971;
export const FREE_END_RADIUS = 6 / 19;
export const TUCK = 0.25;
const MITRE_LIMIT = 4;

export interface OutlineNeighbour {
  // Direction pointing away from the joint, in this section's frame (radians).
  angle: number;
  halfCm: number;
  innerHalfCm: number;
  reachCm: number;
}

export interface OutlineSection extends SectionPose {
  thicknessCm: number;
}

export type OutlineCommand = { kind: "line"; point: Point } | { kind: "arc"; point: Point; radius: number };

export interface SectionOutline {
  outer: string;
  inner: string;
  outerPoints: Point[];
}

export function neighbourOf(section: OutlineSection, angle: number): OutlineNeighbour {
  return {
    angle,
    halfCm: section.thicknessCm / 2,
    innerHalfCm: section.thicknessCm / 2 - section.thicknessCm * OUTLINE_BAND,
    reachCm: section.lengthCm - section.thicknessCm * FREE_END_RADIUS,
  };
}

// The other sections whose start or end lies on each end of `sections[index]!`, seen from it.
export function outlineNeighbours(sections: readonly OutlineSection[], index: number): Record<SectionEnd, OutlineNeighbour[]> {
  const own = sections[index]!;
  const result: Record<SectionEnd, OutlineNeighbour[]> = { start: [], end: [] };
  for (const end of ["start", "end"] as const) {
    const point = endPoint(own, end);
    sections.forEach((other, i) => {
      if (i === index) return;
      for (const otherEnd of ["start", "end"] as const) {
        if (!samePoint(endPoint(other, otherEnd), point, JOINT_TOLERANCE_CM)) continue;
        const away = other.rotation + (otherEnd === "start" ? 0 : Math.PI);
        result[end].push(neighbourOf(other, away - own.rotation));
      }
    });
  }
  return result;
}

const TAU = 2 * Math.PI;
const sweep = (angle: number) => ((angle % TAU) + TAU) % TAU || TAU;
const leftNormal = (angle: number): Point => ({ x: -Math.sin(angle), y: Math.cos(angle) });

interface EndCorners {
  corner: Point;
  innerCorner: Point;
  tucked: (p: Point) => Point;
}

// One long side (`side` −1 or +1) at a joined end at x = jointX: the corner where this side's
// line meets the facing line of the neighbour on that side, and its tucking along that neighbour.
function joinedSide(
  jointX: number,
  atEnd: boolean,
  side: -1 | 1,
  neighbours: OutlineNeighbour[],
  half: number,
  innerHalf: number,
  useInnerNeighbour: boolean,
  tuck: number,
): EndCorners {
  const own = atEnd ? Math.PI : 0;
  // Turning from this section's own direction towards the side: anticlockwise at the end's −h
  // side and the start's +h side, clockwise otherwise.
  const anticlockwise = atEnd === (side === -1);
  let chosen = neighbours[0]!;
  let best = Infinity;
  for (const n of neighbours) {
    const turn = anticlockwise ? sweep(n.angle - own) : sweep(own - n.angle);
    if (turn < best) {
      best = turn;
      chosen = n;
    }
  }
  const joint = { x: jointX, y: 0 };
  const dir = direction(chosen.angle);
  // The neighbour's side facing this one: its right side when reached anticlockwise.
  const facing = anticlockwise ? -1 : 1;
  const meet = (ownHalf: number, theirHalf: number): Point => {
    const square = { x: jointX, y: side * ownHalf };
    const sin = Math.sin(chosen.angle);
    if (Math.abs(sin) < 1e-9) return square;
    const base = add(joint, scale(leftNormal(chosen.angle), facing * theirHalf));
    const t = (side * ownHalf - base.y) / dir.y;
    const point = { x: base.x + t * dir.x, y: side * ownHalf };
    if (Math.hypot(point.x - jointX, point.y) > MITRE_LIMIT * half) return square;
    if (t > chosen.reachCm) return square;
    return point;
  };
  const tucked = (p: Point): Point => {
    const along = dot(sub(p, joint), dir);
    const moved = Math.min(along + tuck, Math.max(along, chosen.reachCm));
    return add(p, scale(dir, moved - along));
  };
  return {
    corner: meet(half, useInnerNeighbour ? chosen.innerHalfCm : chosen.halfCm),
    innerCorner: meet(innerHalf, chosen.innerHalfCm),
    tucked,
  };
}

function joinedEnd(
  jointX: number,
  atEnd: boolean,
  neighbours: OutlineNeighbour[],
  half: number,
  innerHalf: number,
  tuck: number,
  inner: boolean,
): Point[] {
  // The path passes an end from −h to +h at the end and from +h to −h at the start.
  const sides: [-1 | 1, -1 | 1] = atEnd ? [-1, 1] : [1, -1];
  const [one, two] = sides.map((side) => joinedSide(jointX, atEnd, side, neighbours, inner ? innerHalf : half, innerHalf, inner, tuck)) as [
    EndCorners,
    EndCorners,
  ];
  const centre = { x: jointX, y: 0 };
  if (inner) {
    return [
      one.innerCorner,
      one.tucked(one.innerCorner),
      one.tucked(centre),
      two.tucked(centre),
      two.tucked(two.innerCorner),
      two.innerCorner,
    ];
  }
  return [
    one.corner,
    one.tucked(one.corner),
    one.tucked(one.innerCorner),
    one.innerCorner,
    centre,
    two.innerCorner,
    two.tucked(two.innerCorner),
    two.tucked(two.corner),
    two.corner,
  ];
}

function outlineCommands(
  lengthCm: number,
  thicknessCm: number,
  start: OutlineNeighbour[],
  end: OutlineNeighbour[],
  cornerRadiusCm: number,
  inner: boolean,
): OutlineCommand[] {
  const band = thicknessCm * OUTLINE_BAND;
  const outerHalf = thicknessCm / 2;
  const innerHalf = outerHalf - band;
  const h = inner ? innerHalf : outerHalf;
  const tuck = thicknessCm * TUCK;
  const r0 = Math.min(cornerRadiusCm, lengthCm / 2);
  const r = inner ? Math.max(0, r0 - band) : r0;
  const L = lengthCm;
  const line = (point: Point): OutlineCommand => ({ kind: "line", point });
  const arc = (point: Point): OutlineCommand => ({ kind: "arc", point, radius: r });

  const startPoints = start.length ? joinedEnd(0, false, start, h, innerHalf, tuck, inner) : null;
  const endPoints = end.length ? joinedEnd(L, true, end, h, innerHalf, tuck, inner) : null;
  const commands: OutlineCommand[] = [line(startPoints ? startPoints[startPoints.length - 1]! : { x: r, y: -h })];
  if (endPoints) commands.push(...endPoints.map(line));
  else commands.push(line({ x: L - r, y: -h }), arc({ x: L, y: -h + r }), line({ x: L, y: h - r }), arc({ x: L - r, y: h }));
  if (startPoints) commands.push(...startPoints.map(line));
  else commands.push(line({ x: r, y: h }), arc({ x: 0, y: h - r }), line({ x: 0, y: -h + r }), arc({ x: r, y: -h }));
  return commands;
}

const num = (value: number) => {
  const rounded = Math.round(value * 1000) / 1000;
  return String(Object.is(rounded, -0) ? 0 : rounded);
};

export function outlinePath(commands: readonly OutlineCommand[]): string {
  return (
    commands
      .map((c, i) => {
        const xy = `${num(c.point.x)} ${num(c.point.y)}`;
        if (i === 0) return `M ${xy}`;
        return c.kind === "arc" ? `A ${num(c.radius)} ${num(c.radius)} 0 0 1 ${xy}` : `L ${xy}`;
      })
      .join(" ") + " Z"
  );
}

export function sectionOutline(
  props: { lengthCm: number; thicknessCm: number },
  startNeighbours: OutlineNeighbour[],
  endNeighbours: OutlineNeighbour[],
  cornerRadiusCm: number,
): SectionOutline {
  const { lengthCm, thicknessCm } = props;
  const outer = outlineCommands(lengthCm, thicknessCm, startNeighbours, endNeighbours, cornerRadiusCm, false);
  const inner = outlineCommands(lengthCm, thicknessCm, startNeighbours, endNeighbours, cornerRadiusCm, true);
  return { outer: outlinePath(outer), inner: outlinePath(inner), outerPoints: outer.map((c) => c.point) };
}
