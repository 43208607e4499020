// Cutting a freehand stroke where the vector eraser passes: pure geometry on the stroke's
// input points and the freehand renderer's smoothed stroke points, so the pieces that remain
// render where the original stroke was.

export interface InkPoint {
  x: number;
  y: number;
  z: number;
}

export interface Point2 {
  x: number;
  y: number;
}

/** One smoothed point of the renderer, with the input point it came from and that point's index. */
export interface SmoothedPoint {
  point: Point2;
  input: InkPoint;
  index: number;
}

export interface StrokeCut {
  inputs: readonly InkPoint[];
  strokePoints: readonly SmoothedPoint[];
  a: Point2;
  b: Point2;
  /** Eraser radius plus half the stroke's width. */
  radius: number;
  /** Pieces shorter than this are dropped. */
  minLength: number;
  size: number;
  streamline: number;
}

/** A piece that remains: always at least two points. */
export type InkPiece = [InkPoint, InkPoint, ...InkPoint[]];

/** "untouched", or the pieces that remain (none: the stroke was erased entirely). */
export type CutResult = "untouched" | InkPiece[];

const EPS = 1e-9;
const T_EPS = 1e-4;

const sub = (p: Point2, q: Point2): Point2 => ({ x: p.x - q.x, y: p.y - q.y });
const dot = (p: Point2, q: Point2) => p.x * q.x + p.y * q.y;
const cross = (p: Point2, q: Point2) => p.x * q.y - p.y * q.x;
const dist2 = (p: Point2, q: Point2) => dot(sub(p, q), sub(p, q));

function distanceToSegment(p: Point2, a: Point2, b: Point2): number {
  const ab = sub(b, a);
  const len2 = dot(ab, ab);
  const t = len2 <= EPS ? 0 : Math.min(1, Math.max(0, dot(sub(p, a), ab) / len2));
  return Math.sqrt(dist2(p, { x: a.x + ab.x * t, y: a.y + ab.y * t }));
}

type Span = [number, number] | null;

function intersect(x: Span, y: Span): Span {
  if (!x || !y) return null;
  const lo = Math.max(x[0], y[0]);
  const hi = Math.min(x[1], y[1]);
  return lo <= hi ? [lo, hi] : null;
}

/** Where c0 + c1·t lies within lo..hi, for t in 0..1. */
function linearSpan(c0: number, c1: number, lo: number, hi: number): Span {
  if (Math.abs(c1) <= EPS) return c0 >= lo && c0 <= hi ? [0, 1] : null;
  const t0 = (lo - c0) / c1;
  const t1 = (hi - c0) / c1;
  return intersect([Math.min(t0, t1), Math.max(t0, t1)], [0, 1]);
}

function discSpan(p0: Point2, d: Point2, centre: Point2, r: number): Span {
  const rel = sub(p0, centre);
  const qa = dot(d, d);
  const qc = dot(rel, rel) - r * r;
  if (qa <= EPS) return qc <= 0 ? [0, 1] : null;
  const qb = 2 * dot(rel, d);
  const disc = qb * qb - 4 * qa * qc;
  if (disc < 0) return null;
  const root = Math.sqrt(disc);
  return intersect([(-qb - root) / (2 * qa), (-qb + root) / (2 * qa)], [0, 1]);
}

/** The parameters t of the segment p0→p1 that lie within r of the eraser's segment a→b. */
export function hitSpan(p0: Point2, p1: Point2, a: Point2, b: Point2, r: number): Span {
  const d = sub(p1, p0);
  const parts: Span[] = [discSpan(p0, d, a, r)];
  const ab = sub(b, a);
  const len2 = dot(ab, ab);
  if (Math.sqrt(len2) > EPS) {
    parts.push(discSpan(p0, d, b, r));
    const len = Math.sqrt(len2);
    const rel = sub(p0, a);
    const along = linearSpan(dot(rel, ab), dot(d, ab), 0, len2);
    const across = linearSpan(cross(ab, rel) / len, cross(ab, d) / len, -r, r);
    parts.push(intersect(along, across));
  }
  let span: Span = null;
  for (const part of parts) {
    if (!part) continue;
    span = span ? [Math.min(span[0], part[0]), Math.max(span[1], part[1])] : part;
  }
  return span;
}

function polylineLength(points: readonly InkPoint[]): number {
  let length = 0;
  for (let i = 1; i < points.length; i++) length += Math.sqrt(dist2(points[i - 1]!, points[i]!));
  return length;
}

function pointAt(p: SmoothedPoint, q: SmoothedPoint, t: number): InkPoint {
  return {
    x: p.point.x + (q.point.x - p.point.x) * t,
    y: p.point.y + (q.point.y - p.point.y) * t,
    z: p.input.z + (q.input.z - p.input.z) * t,
  };
}

const smoothed = (p: SmoothedPoint): InkPoint => ({ x: p.point.x, y: p.point.y, z: p.input.z });

/**
 * How a piece starts after the eraser leaves the stroke at E. The renderer smooths each point
 * towards the previous one, so a piece that starts at E with the next raw input would be dragged
 * back into the cut; where that matters the input is replaced by the point smoothing needs.
 */
function restartAfter(cut: StrokeCut, from: number, exit: Point2, replacements: Map<number, InkPoint>): "vertex" | "boundary" {
  const f = 0.15 + (1 - cut.streamline) * 0.85;
  if (f <= EPS) return "boundary";
  const threshold = (cut.size / 3) ** 2;
  let accumulated = 0;
  let counted = 0;
  const points = cut.strokePoints;
  for (let j = from; j < points.length - 1 && counted < 4; j++) {
    const r = points[j]!;
    if (dist2(r.input, exit) <= threshold) continue;
    counted++;
    const w = Math.sqrt(dist2(exit, r.point));
    const q = {
      x: (r.point.x - exit.x * (1 - f)) / f,
      y: (r.point.y - exit.y * (1 - f)) / f,
      z: r.input.z,
    };
    if ((counted === 4 || accumulated + w >= cut.size) && dist2(q, exit) > threshold) {
      replacements.set(j, q);
      return "boundary";
    }
    const step = f * Math.sqrt(dist2(exit, r.input));
    if (counted === 4 || accumulated + step >= cut.size) return "vertex";
    accumulated += step;
  }
  return "boundary";
}

const samePoint = (p: InkPoint, q: InkPoint | undefined) => !!q && p.x === q.x && p.y === q.y && p.z === q.z;

export function cutStroke(cut: StrokeCut): CutResult {
  const { inputs, strokePoints: points, a, b, radius } = cut;
  const start = points[0];
  if (!start) return "untouched";
  if (points.length === 1) return distanceToSegment(start.point, a, b) <= radius ? [] : "untouched";

  const pieces: InkPiece[] = [];
  const replacements = new Map<number, InkPoint>();
  const inputOf = (j: number) => replacements.get(j) ?? points[j]!.input;
  const close = (piece: InkPoint[]) => {
    if (piece.length >= 2 && polylineLength(piece) >= cut.minLength) pieces.push(piece as InkPiece);
  };

  let copied = start.index;
  let current: InkPoint[] = inputs.slice(0, copied + 1);
  let inside = false;
  let wasCut = false;

  for (let w = 0; w < points.length - 1; w++) {
    const from = points[w]!;
    const to = points[w + 1]!;
    const span = hitSpan(from.point, to.point, a, b, radius);
    if (!span) {
      inside = false;
      if (!wasCut) {
        current.push(...inputs.slice(copied + 1, to.index + 1));
        copied = Math.max(copied, to.index);
      } else {
        if (current.length === 0) current.push(smoothed(from));
        const next = inputOf(w + 1);
        if (!samePoint(next, current.at(-1))) current.push(next);
      }
      continue;
    }
    const [t0, t1] = span;
    if (!inside) {
      if (wasCut && current.length === 0) current.push(smoothed(from));
      if (t0 > T_EPS) current.push(pointAt(from, to, t0));
      close(current);
      current = [];
      inside = true;
      wasCut = true;
    }
    if (t1 < 1 - T_EPS) {
      inside = false;
      const exit = pointAt(from, to, t1);
      current = restartAfter(cut, w + 1, exit, replacements) === "vertex" ? [smoothed(to)] : [exit, inputOf(w + 1)];
    }
  }
  // A stroke the eraser never reached is left as it is, trailing input points and all.
  if (!wasCut) return "untouched";
  close(current);
  return pieces;
}
