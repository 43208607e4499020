// How much light reaches a point behind one scenery object: the share of the source's width the
// object hides from it, softened by the object's transmission or leaf pattern. The shadow shader
// computes the same per pixel; this is the plain reference of those rules.
import type { Point } from "../../model/vec";
import { penumbraSpan } from "./foliageTexture";
import type { ShadowFrame } from "./shadowFrame";
import type { SummedArea } from "./summedArea";

// Points on an edge at p's own depth are taken this far ahead of p.
export const DEPTH_OFFSET = 0.0001;
export const MAX_MERGED_INTERVALS = 128;
const SPLIT = 4096;

// A leaf integral placed in the pattern's grid: texel (0, 0) at (minX, minY), `scale` texels per cm.
export interface FoliageSample {
  area: SummedArea;
  minX: number;
  minY: number;
  scale: number;
}

// Where the line from p through q meets the source line (y = 0); dy = p.y - q.y, passed apart so
// a point 0.0001 ahead of p keeps its exact offset.
const project = (p: Point, q: Point, dy: number) => p.x + ((q.x - p.x) * p.y) / dy;

const clamp01 = (v: number) => Math.min(1, Math.max(0, v));

// The point of edge a-b at depth y (clamped to the edge).
function atDepth(a: Point, b: Point, y: number): Point {
  const t = clamp01((y - a.y) / (b.y - a.y));
  return { x: a.x + t * (b.x - a.x), y };
}

function silhouetteCoverage(frame: ShadowFrame, p: Point): number {
  let low = Infinity;
  let high = -Infinity;
  const take = (x: number) => {
    low = Math.min(low, x);
    high = Math.max(high, x);
  };
  const ahead = p.y - DEPTH_OFFSET;
  const points = frame.points;
  points.forEach((a, i) => {
    if (a.y < p.y) take(project(p, a, p.y - a.y));
    const b = points[(i + 1) % points.length]!;
    if (a.y !== b.y && (a.y - ahead) * (b.y - ahead) <= 0) take(project(p, atDepth(a, b, ahead), DEPTH_OFFSET));
  });
  const h = frame.halfSource;
  if (h === 0) return low <= 0 && high >= 0 ? 1 : 0;
  return Math.max(0, Math.min(high, h) - Math.max(low, -h)) / (2 * h);
}

// The union of what the outline's edges hide of the source.
function contactCoverage(frame: ShadowFrame, p: Point): number {
  const h = frame.halfSource;
  const ahead = p.y - DEPTH_OFFSET;
  const intervals: [number, number][] = [];
  for (const edge of frame.contactEdges) {
    if (Math.min(edge.a.y, edge.b.y) >= p.y) break;
    if (intervals.length === MAX_MERGED_INTERVALS) break;
    const ends = [edge.a, edge.b].map((e, i, both) => {
      if (e.y < p.y) return project(p, e, p.y - e.y);
      return project(p, atDepth(both[1 - i]!, e, ahead), DEPTH_OFFSET);
    });
    const low = Math.min(ends[0]!, ends[1]!);
    const high = Math.max(ends[0]!, ends[1]!);
    if (h === 0) {
      if (low <= 0 && high >= 0) return 1;
      continue;
    }
    const from = Math.max(low, -h);
    const to = Math.min(high, h);
    if (to > from) intervals.push([from, to]);
  }
  if (h === 0) return 0;
  intervals.sort((a, b) => a[0] - b[0]);
  let covered = 0;
  let end = -Infinity;
  for (const [from, to] of intervals) {
    if (to <= end) continue;
    covered += to - Math.max(from, end);
    end = to;
  }
  return covered >= 2 * h ? 1 : covered / (2 * h);
}

// The depth at which the straight line from the origin to p first enters the footprint.
function entryDepth(frame: ShadowFrame, p: Point): number {
  let first = Infinity;
  const points = frame.points;
  points.forEach((a, i) => {
    const b = points[(i + 1) % points.length]!;
    const e = { x: b.x - a.x, y: b.y - a.y };
    const denominator = p.x * e.y - p.y * e.x;
    if (denominator === 0) return;
    const t = (a.x * e.y - a.y * e.x) / denominator;
    const u = (a.x * p.y - a.y * p.x) / denominator;
    if (t > 0 && t <= 1 && u >= 0 && u <= 1) first = Math.min(first, t);
  });
  return Number.isFinite(first) ? first * p.y : frame.near;
}

// The integral's sum at a fractional texel position, bilinear between entries, as (high, low).
function sumAt(area: SummedArea, x: number, y: number): [number, number] {
  const entry = (i: number, j: number): [number, number] => {
    const at = (Math.min(area.height, Math.max(0, i)) * (area.width + 1) + Math.min(area.width, Math.max(0, j))) * 2;
    return [area.sat[at]!, area.sat[at + 1]!];
  };
  const j = Math.floor(x);
  const i = Math.floor(y);
  const fx = x - j;
  const fy = y - i;
  const corners = [entry(i, j), entry(i, j + 1), entry(i + 1, j), entry(i + 1, j + 1)];
  const weights = [(1 - fx) * (1 - fy), fx * (1 - fy), (1 - fx) * fy, fx * fy];
  return [0, 1].map((c) => corners.reduce((sum, corner, k) => sum + corner[c]! * weights[k]!, 0)) as [number, number];
}

// Leaf cover averaged over a square of side `span` (cm) centred on `centre` in the pattern grid.
export function leafCoverage(sample: FoliageSample, centre: Point, span: number): number {
  const { area, scale } = sample;
  const u = (centre.x - sample.minX) * scale;
  const v = (centre.y - sample.minY) * scale;
  const radius = Math.max(0.5, (span * scale) / 2);
  const x0 = Math.min(area.width, Math.max(0, u - radius));
  const x1 = Math.min(area.width, Math.max(0, u + radius));
  const y0 = Math.min(area.height, Math.max(0, v - radius));
  const y1 = Math.min(area.height, Math.max(0, v + radius));
  const [a, b, c, d] = [sumAt(area, x1, y1), sumAt(area, x0, y1), sumAt(area, x1, y0), sumAt(area, x0, y0)];
  const sum = (a[0] - b[0] - c[0] + d[0]) * SPLIT + (a[1] - b[1] - c[1] + d[1]);
  return clamp01(sum / (Math.max(1, (x1 - x0) * (y1 - y0)) * 255));
}

function foliageValue(frame: ShadowFrame, p: Point, sample: FoliageSample): number {
  const entry = entryDepth(frame, p);
  const span = penumbraSpan(frame.halfSource, p.y - entry, entry);
  const black = leafCoverage(sample, { x: p.x, y: p.y - frame.distance }, span);
  const mean = sample.area.mean;
  const gain = 0.48 / Math.max(mean, 1 - mean);
  return clamp01(frame.transmission + (mean - black) * gain);
}

// The factor (0..1) by which the object scales the light at p (a point in the frame).
export function shadowFactor(frame: ShadowFrame, p: Point, foliage?: FoliageSample): number {
  if (p.y <= frame.near) return 1;
  const coverage = frame.contactEdges.length > 0 && p.y < frame.farContact ? contactCoverage(frame, p) : silhouetteCoverage(frame, p);
  if (coverage <= 0) return 1;
  const value = frame.foliage && foliage ? foliageValue(frame, p, foliage) : frame.transmission;
  return 1 - coverage * (1 - value);
}
