// Windows and doors in walls: where an inserted one goes, how an opening spread over a chain
// of walls is rebuilt from its bindings, and what of a wall blocks light.
import type { DoorSettings, OpeningProps } from "./records";
import { OPENING_DEFAULTS, WINDOW_DEPTH_SHARE } from "./records";
import type { OutlineSection } from "./sectionOutline";
import { endPoint, pointOnSection, runPieces, runPosition, type RunPiece, sectionRun, type SectionEnd, type SectionRun } from "./sections";
import { type Interval, mergeIntervals, subtractIntervals } from "./intervals";
import { add, direction, normaliseAngle, type Point, samePoint, scale } from "./vec";

export const WINDOW_INSERT_CM = 120;
export const DOOR_INSERT_CM = 90;
export const MIN_OPENING_CM = 20;
export const DEFAULT_DOOR: DoorSettings = { hinge: "end", swing: 1, open: true };
const POSITION_TOLERANCE = 1e-4;

export const openingDepth = (wallThicknessCm: number, door: boolean) => (door ? wallThicknessCm : wallThicknessCm * WINDOW_DEPTH_SHARE);

// A new opening, centred on its wall and never longer than it.
export function insertedOpening(wall: { lengthCm: number; thicknessCm: number }, door: boolean) {
  const lengthCm = Math.min(wall.lengthCm, door ? DOOR_INSERT_CM : WINDOW_INSERT_CM);
  return {
    startCm: (wall.lengthCm - lengthCm) / 2,
    props: {
      ...OPENING_DEFAULTS,
      door: door ? DEFAULT_DOOR : null,
      lengthCm,
      depthCm: openingDepth(wall.thicknessCm, door),
      piecesCm: [lengthCm],
      turnsRad: [],
    } satisfies OpeningProps,
  };
}

export interface OpeningPose extends OpeningProps {
  x: number;
  y: number;
  rotation: number;
}

export interface OpeningBinding {
  wall: number;
  startCm: number;
  order: number;
}

export interface OpeningPlacement {
  x: number;
  y: number;
  rotation: number;
  lengthCm: number;
  depthCm: number;
  piecesCm: number[];
  turnsRad: number[];
}

export type Reconciled = { kind: "split"; after: number } | { kind: "place"; bindings: OpeningBinding[]; placement: OpeningPlacement };

function pieceLengths(opening: OpeningProps, count: number): number[] {
  if (opening.piecesCm.length === count) return opening.piecesCm;
  if (count === 1) return [opening.lengthCm];
  return Array.from({ length: count }, () => opening.lengthCm / count);
}

function wallsMeet(walls: readonly OutlineSection[], a: number, b: number): { a: SectionEnd; b: SectionEnd } | null {
  for (const endA of ["end", "start"] as const) {
    for (const endB of ["end", "start"] as const) {
      if (samePoint(endPoint(walls[a]!, endA), endPoint(walls[b]!, endB), 0.001)) return { a: endA, b: endB };
    }
  }
  return null;
}

// Where the pieces of a run interval put the opening: at the beginning of its first piece,
// facing along it, turning from piece to piece.
export function placeOnPieces(walls: readonly OutlineSection[], pieces: readonly RunPiece[], door: boolean): OpeningPlacement {
  const first = pieces[0]!;
  const wall = walls[first.index]!;
  const origin = pointOnSection(wall, first.reversed ? first.startCm + first.lengthCm : first.startCm);
  const headings = pieces.map((p) => walls[p.index]!.rotation + (p.reversed ? Math.PI : 0));
  const piecesCm = pieces.map((p) => p.lengthCm);
  return {
    x: origin.x,
    y: origin.y,
    rotation: normaliseAngle(headings[0]!),
    lengthCm: piecesCm.reduce((sum, l) => sum + l, 0),
    depthCm: openingDepth(wall.thicknessCm, door),
    piecesCm,
    turnsRad: headings.slice(1).map((h, i) => normaliseAngle(h - headings[i]!)),
  };
}

export interface OpeningOnRun {
  run: SectionRun;
  // Run distance of the beginning of the opening's first piece.
  startCm: number;
}

// The run an opening lies on, walked in its first piece's direction and kept to its own walls
// at branches, with where it starts on it; "split" after the piece whose wall no longer meets
// the next one, null without bindings or with a wall missing.
export function openingRun(
  walls: readonly OutlineSection[],
  opening: OpeningPose,
  bindings: readonly OpeningBinding[],
): OpeningOnRun | { split: number } | null {
  const ordered = [...bindings].sort((a, b) => a.order - b.order);
  if (!ordered.length || ordered.some((b) => !walls[b.wall])) return null;
  const lengths = pieceLengths(opening, ordered.length);
  const meetings = ordered.slice(1).map((next, i) => wallsMeet(walls, ordered[i]!.wall, next.wall));
  const broken = meetings.findIndex((m) => m === null);
  if (broken >= 0) return { split: broken };
  const first = ordered[0]!;
  const firstWall = walls[first.wall]!;
  const reversed = meetings.length ? meetings[0]!.a === "start" : Math.cos(opening.rotation - firstWall.rotation) < 0;
  const run = sectionRun(
    walls,
    first.wall,
    reversed,
    ordered.map((b) => b.wall),
  );
  const link = run.links.find((l) => l.index === first.wall)!;
  const along = reversed ? first.startCm + lengths[0]! : first.startCm;
  return { run, startCm: link.offsetCm + (link.reversed ? firstWall.lengthCm - along : along) };
}

// The interval [startCm, startCm + lengthCm] of a run, kept inside an open run (a closed one
// wraps), as bindings and the opening's placement over its pieces.
export function placeOnRun(
  walls: readonly OutlineSection[],
  run: SectionRun,
  startCm: number,
  lengthCm: number,
  door: boolean,
): { bindings: OpeningBinding[]; placement: OpeningPlacement } | null {
  const length = Math.min(lengthCm, run.lengthCm);
  const start = run.closed ? startCm : Math.min(Math.max(0, startCm), run.lengthCm - length);
  const pieces = runPieces(walls, run, start, length);
  if (!pieces.length) return null;
  return {
    bindings: pieces.map((p, order) => ({ wall: p.index, startCm: p.startCm, order })),
    placement: placeOnPieces(walls, pieces, door),
  };
}

// Rebuilds an opening from its bindings over the walls' current poses: "origin" keeps the
// opening where it was put on the page, "bindings" keeps it where its first binding says.
// An opening that is already consistent comes back unchanged.
export function reconcileOpening(
  walls: readonly OutlineSection[],
  opening: OpeningPose,
  bindings: readonly OpeningBinding[],
  mode: "origin" | "bindings",
): Reconciled | null {
  const onRun = openingRun(walls, opening, bindings);
  if (!onRun) return null;
  if ("split" in onRun) return { kind: "split", after: onRun.split };
  const start = mode === "origin" ? runPosition(walls, onRun.run, opening) : onRun.startCm;
  const placed = placeOnRun(walls, onRun.run, start, opening.lengthCm, opening.door !== null);
  return placed && { kind: "place", ...placed };
}

// Whether a placement differs from the opening beyond the comparison tolerances.
export function placementChanged(opening: OpeningPose, placement: OpeningPlacement): boolean {
  const near = (a: number, b: number, tolerance = POSITION_TOLERANCE) => Math.abs(a - b) <= tolerance;
  const sameList = (a: readonly number[], b: readonly number[], tolerance: number) =>
    a.length === b.length && a.every((v, i) => near(v, b[i]!, tolerance));
  return !(
    near(opening.x, placement.x) &&
    near(opening.y, placement.y) &&
    Math.abs(normaliseAngle(opening.rotation - placement.rotation)) <= 1e-9 &&
    near(opening.lengthCm, placement.lengthCm) &&
    near(opening.depthCm, placement.depthCm) &&
    sameList(opening.piecesCm, placement.piecesCm, POSITION_TOLERANCE) &&
    sameList(opening.turnsRad, placement.turnsRad, 1e-9)
  );
}

// The pieces of an opening kept up to piece `after` and the rest, for a broken wall chain.
export function splitPieces(opening: OpeningProps, bindings: readonly OpeningBinding[], after: number) {
  const ordered = [...bindings].sort((a, b) => a.order - b.order);
  const lengths = pieceLengths(opening, ordered.length);
  const part = (from: number, to: number) => {
    const piecesCm = lengths.slice(from, to);
    return {
      piecesCm,
      turnsRad: opening.turnsRad.slice(from, Math.max(from, to - 1)),
      lengthCm: piecesCm.reduce((sum, l) => sum + l, 0),
      bindings: ordered.slice(from, to).map((b, order) => ({ ...b, order })),
    };
  };
  return { kept: part(0, after + 1), moved: part(after + 1, ordered.length) };
}

// The polyline an opening follows in its own frame.
export function openingPolyline(props: Pick<OpeningProps, "piecesCm" | "turnsRad">): { points: Point[]; headings: number[] } {
  const points: Point[] = [{ x: 0, y: 0 }];
  const headings: number[] = [];
  let heading = 0;
  props.piecesCm.forEach((length, i) => {
    headings.push(heading);
    points.push(add(points[i]!, scale(direction(heading), length)));
    heading += props.turnsRad[i] ?? 0;
  });
  return { points, headings };
}

const normal = (heading: number): Point => ({ x: -Math.sin(heading), y: Math.cos(heading) });

// The two long sides of an opening's strip, mitred at its inner corners (bevelled where the
// mitre would run past four half-depths).
export function stripSides(props: Pick<OpeningProps, "piecesCm" | "turnsRad" | "depthCm">): { minus: Point[]; plus: Point[] } {
  const a = props.depthCm / 2;
  const { points, headings } = openingPolyline(props);
  const side = (sign: 1 | -1): Point[] => {
    const out: Point[] = [add(points[0]!, scale(normal(headings[0]!), sign * a))];
    for (let i = 1; i < headings.length; i++) {
      const before = normal(headings[i - 1]!);
      const after = normal(headings[i]!);
      const denominator = 1 + Math.cos(headings[i]! - headings[i - 1]!);
      const offset = scale(add(before, after), (sign * a) / denominator);
      if (denominator < 1e-9 || Math.hypot(offset.x, offset.y) > 4 * a) {
        out.push(add(points[i]!, scale(before, sign * a)), add(points[i]!, scale(after, sign * a)));
      } else out.push(add(points[i]!, offset));
    }
    const last = headings.length - 1;
    out.push(add(points[points.length - 1]!, scale(normal(headings[last]!), sign * a)));
    return out;
  };
  return { minus: side(-1), plus: side(1) };
}

export const stripPolygon = (props: Pick<OpeningProps, "piecesCm" | "turnsRad" | "depthCm">): Point[] => {
  const { minus, plus } = stripSides(props);
  return [...minus, ...plus.reverse()];
};

// The drawn window: the strip with quarter-round ends.
export function windowStripPath(props: Pick<OpeningProps, "piecesCm" | "turnsRad" | "depthCm">): string {
  const a = props.depthCm / 2;
  const r = Math.min((props.depthCm * 4) / 15, a);
  const { minus, plus } = stripSides(props);
  const { headings } = openingPolyline(props);
  const startDir = direction(headings[0]!);
  const endDir = direction(headings[headings.length - 1]!);
  const startN = normal(headings[0]!);
  const endN = normal(headings[headings.length - 1]!);
  const end = add(minus[minus.length - 1]!, scale(endN, a));
  const start = add(minus[0]!, scale(startN, a));
  const n = (p: Point) => `${Math.round(p.x * 1000) / 1000} ${Math.round(p.y * 1000) / 1000}`;
  const arc = (p: Point) => `A ${Math.round(r * 1000) / 1000} ${Math.round(r * 1000) / 1000} 0 0 1 ${n(p)}`;
  const parts = [
    `M ${n(add(minus[0]!, scale(startDir, r)))}`,
    ...minus.slice(1, -1).map((p) => `L ${n(p)}`),
    `L ${n(add(minus[minus.length - 1]!, scale(endDir, -r)))}`,
    arc(add(end, scale(endN, -a + r))),
    `L ${n(add(end, scale(endN, a - r)))}`,
    arc(add(plus[plus.length - 1]!, scale(endDir, -r))),
    ...plus
      .slice(1, -1)
      .reverse()
      .map((p) => `L ${n(p)}`),
    `L ${n(add(plus[0]!, scale(startDir, r)))}`,
    arc(add(start, scale(startN, a - r))),
    `L ${n(add(start, scale(startN, -a + r)))}`,
    arc(add(minus[0]!, scale(startDir, r))),
  ];
  return parts.join(" ") + " Z";
}

export interface DoorPiece {
  leaf: Point[];
  arc: Point[];
}

// A door's leaf and swing arc on one piece of width w, in the piece's frame.
export function doorPiece(door: DoorSettings, widthCm: number, depthCm: number): DoorPiece {
  const w = widthCm;
  const t = depthCm;
  const leaf = (t * 9) / 19;
  const hinge = { x: door.hinge === "start" ? 0 : w, y: 0 };
  const jamb = { x: door.hinge === "start" ? w : -w, y: 0 };
  const tip = { x: 0, y: door.swing * w };
  const arc = Array.from({ length: 25 }, (_, i) => {
    const theta = (i * Math.PI) / 48;
    return add(hinge, add(scale(jamb, Math.cos(theta)), scale(tip, Math.sin(theta))));
  });
  const rect = (x0: number, x1: number, y0: number, y1: number): Point[] => [
    { x: x0, y: y0 },
    { x: x1, y: y0 },
    { x: x1, y: y1 },
    { x: x0, y: y1 },
  ];
  return {
    leaf: door.open ? rect(hinge.x - leaf / 2, hinge.x + leaf / 2, (-door.swing * t) / 2, door.swing * w) : rect(0, w, -t / 2, t / 2),
    arc,
  };
}

export interface WallSpan {
  startCm: number;
  lengthCm: number;
}

export interface WallApertures {
  apertures: Interval[];
  glass: Interval[];
}

export function wallApertures(
  lengthCm: number,
  windows: readonly WallSpan[],
  doors: readonly (WallSpan & { open: boolean })[],
): WallApertures {
  const windowSpans = mergeIntervals(
    windows.map((w) => {
      const length = Math.min(lengthCm, Math.max(MIN_OPENING_CM, w.lengthCm));
      const start = Math.min(Math.max(0, w.startCm), lengthCm - length);
      return { start, end: start + length };
    }),
  );
  if (!doors.length) return { apertures: windowSpans, glass: windowSpans };
  const span = (d: WallSpan) => ({ start: Math.max(0, d.startCm), end: Math.min(lengthCm, d.startCm + d.lengthCm) });
  const doorSpans = mergeIntervals(doors.map(span));
  const closed = mergeIntervals(doors.filter((d) => !d.open).map(span));
  const open = subtractIntervals(doors.filter((d) => d.open).map(span), closed);
  const glass = subtractIntervals(windowSpans, doorSpans);
  return { apertures: mergeIntervals([...glass, ...open]), glass };
}

export interface WallOccluderSegment {
  a: Point;
  b: Point;
  kind: "opaque" | "glass";
}

export function wallOccluderRuns(
  pose: { x: number; y: number; rotation: number; lengthCm: number },
  thicknessCm: number,
  windows: readonly WallSpan[],
  doors: readonly (WallSpan & { open: boolean })[],
): WallOccluderSegment[] {
  const L = pose.lengthCm;
  const a = thicknessCm / 2;
  const { apertures, glass } = wallApertures(L, windows, doors);
  const along = direction(pose.rotation);
  const across = normal(pose.rotation);
  const page = (x: number, y: number): Point => add({ x: pose.x, y: pose.y }, add(scale(along, x), scale(across, y)));
  const segment = (kind: WallOccluderSegment["kind"], x0: number, y0: number, x1: number, y1: number) => ({
    a: page(x0, y0),
    b: page(x1, y1),
    kind,
  });
  const solid = subtractIntervals([{ start: 0, end: L }], apertures);
  const segments: WallOccluderSegment[] = [];
  for (const y of [-a, a]) for (const s of solid) segments.push(segment("opaque", s.start, y, s.end, y));
  if (!(apertures.length && apertures[0]!.start <= 0.001)) segments.push(segment("opaque", 0, -a, 0, a));
  if (!(apertures.length && apertures[apertures.length - 1]!.end >= L - 0.001)) segments.push(segment("opaque", L, -a, L, a));
  for (const g of glass) segments.push(segment("glass", g.start, 0, g.end, 0));
  return segments;
}
