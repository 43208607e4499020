// The lit region of a beam as bands: each band is the part of the beam that the light reaches
// through the same number of glass panes and the same soft objects.
import { normaliseAngle, samePoint, type Point } from "../../model/vec";
import { BoundedCache } from "./boundedCache";
import { castRay, type RayRecord } from "./castRay";
import { type Occluder, type OccluderPattern, boxesOverlap, boxOf, PANE_TRANSMISSION } from "./occluder";

export interface VisibilityBand {
  panes: number;
  softTransmission: number;
  patterns: OccluderPattern[];
  points: Point[];
}

// Rays go just either side of every corner, so each edge of the lit region is traced.
const ANGLE_NUDGE = 1e-6;

function properCrossing(p: Occluder, q: Occluder): Point | null {
  const r = { x: p.b.x - p.a.x, y: p.b.y - p.a.y };
  const s = { x: q.b.x - q.a.x, y: q.b.y - q.a.y };
  const denominator = r.x * s.y - r.y * s.x;
  if (denominator === 0) return null;
  const w = { x: q.a.x - p.a.x, y: q.a.y - p.a.y };
  const t = (w.x * s.y - w.y * s.x) / denominator;
  const u = (w.x * r.y - w.y * r.x) / denominator;
  if (t <= 0 || t >= 1 || u <= 0 || u >= 1) return null;
  return { x: p.a.x + r.x * t, y: p.a.y + r.y * t };
}

function rayAngles(apex: Point, segments: readonly Occluder[]): number[] {
  const points: Point[] = segments.flatMap((s) => [s.a, s.b]);
  for (let i = 0; i < segments.length; i++) {
    for (let j = i + 1; j < segments.length; j++) {
      const crossing = properCrossing(segments[i]!, segments[j]!);
      if (crossing) points.push(crossing);
    }
  }
  const angles = points.flatMap((p) => {
    const angle = Math.atan2(p.y - apex.y, p.x - apex.x);
    // Brought back into (−π, π] so rays nudged across the turn still sort by direction.
    return [normaliseAngle(angle - ANGLE_NUDGE), angle, normaliseAngle(angle + ANGLE_NUDGE)];
  });
  angles.sort((a, b) => a - b);
  return angles.filter((a, i) => i === 0 || a !== angles[i - 1]);
}

const patternKey = (patterns: readonly OccluderPattern[]) => patterns.map((p) => p.id).join("\u0000");
const layerKey = (r: RayRecord) => `${r.panes}|${r.softTransmission}|${patternKey(r.patterns)}`;

function withoutRepeats(points: Point[]): Point[] {
  return points.filter((p, i) => i === 0 || !samePoint(p, points[i - 1]!, 0));
}

function layerBands(apex: Point, rays: readonly RayRecord[][], layer: RayRecord): VisibilityBand[] {
  const key = layerKey(layer);
  const direct = layer.panes === 0 && layer.softTransmission === 1 && layer.patterns.length === 0;
  const found = rays.map((records) => records.findIndex((r) => layerKey(r) === key));
  const firstWithout = found.indexOf(-1);
  const everyRay = firstWithout < 0;
  const start = everyRay ? 0 : firstWithout + 1;
  const bands: VisibilityBand[] = [];
  let near: Point[] = [];
  let far: Point[] = [];
  const close = () => {
    if (far.length >= 2) {
      const points = direct ? (everyRay ? far : [apex, ...far]) : [...near, ...far.reverse()];
      bands.push({
        panes: layer.panes,
        softTransmission: layer.softTransmission,
        patterns: layer.patterns,
        points: withoutRepeats(points),
      });
    }
    near = [];
    far = [];
  };
  for (let k = 0; k < rays.length; k++) {
    const i = (start + k) % rays.length;
    const index = found[i]!;
    if (index < 0) {
      close();
      continue;
    }
    const records = rays[i]!;
    near.push(index === 0 ? apex : records[index - 1]!.point);
    far.push(records[index]!.point);
  }
  close();
  return bands;
}

// Uncached: the bands seen from `apex` inside the bound polygon.
export function computeVisibilityBands(apex: Point, bound: readonly Point[], occluders: readonly Occluder[]): VisibilityBand[] {
  const box = boxOf(bound);
  const segments: Occluder[] = [
    ...bound.map((a, i): Occluder => ({ a, b: bound[(i + 1) % bound.length]!, kind: "bound" })),
    ...occluders.filter((o) => boxesOverlap(boxOf([o.a, o.b]), box)),
  ];
  const rays = rayAngles(apex, segments)
    .map((angle) => castRay(apex, angle, segments))
    .filter((records): records is RayRecord[] => records !== null);
  const layers = new Map<string, RayRecord>();
  for (const records of rays) for (const r of records) if (!layers.has(layerKey(r))) layers.set(layerKey(r), r);
  const ordered = [...layers.values()].sort(
    (p, q) => p.panes - q.panes || q.softTransmission - p.softTransmission || patternKey(p.patterns).localeCompare(patternKey(q.patterns)),
  );
  return ordered.flatMap((layer) => layerBands(apex, rays, layer));
}

const bandCache = new BoundedCache<VisibilityBand[]>(24);

export function visibilityBands(apex: Point, bound: readonly Point[], occluders: readonly Occluder[]): VisibilityBand[] {
  const key = JSON.stringify([apex, bound, occluders]);
  return bandCache.getOrCompute(key, () => computeVisibilityBands(apex, bound, occluders));
}

// The share of the beam's light that reaches a band.
export const bandTransmission = (band: Pick<VisibilityBand, "panes" | "softTransmission">) =>
  PANE_TRANSMISSION ** band.panes * band.softTransmission;

// Hard polygon shadows, for when no soft shadow can be painted: the bands lose their leaf patterns.
export const withoutPatterns = (bands: readonly VisibilityBand[]): VisibilityBand[] => bands.map((band) => ({ ...band, patterns: [] }));
