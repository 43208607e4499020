// The outline of a scenery artwork: the edges of its filled elements that face out of the art as
// a whole, as short samples along each element's path.
import type { Point } from "../../model/vec";
import { type Affine, affineScale, applyAffine } from "./affine";
import { type Box, boxOf } from "./occluder";

export interface OutlineSample {
  a: Point;
  b: Point;
  midpoint: Point;
  // Pointing out of the art.
  normal: Point;
  // Fractions along the element's path.
  start: number;
  end: number;
}

export interface OutlinePiece {
  path: string;
  // The element's own placement in the art (its ancestors' transforms).
  transform: Affine;
  samples: OutlineSample[];
}

export interface ArtExtentBox {
  left: number;
  top: number;
  right: number;
  bottom: number;
}

// One filled element of the art, measured by whatever can measure paths.
export interface MeasuredElement {
  path: string;
  transform: Affine;
  // In the element's own units.
  length: number;
  pointAt: (distance: number) => Point;
  // Whether an art point lies inside the element's fill, by its own fill rule.
  contains: (point: Point) => boolean;
}

// Samples per art: the larger side of the art over this.
const SPACING_DIVISOR = 256;
const MIN_SAMPLES = 8;

const widen = (box: Box, by: number): Box => ({ minX: box.minX - by, minY: box.minY - by, maxX: box.maxX + by, maxY: box.maxY + by });
const inBox = (p: Point, box: Box) => p.x >= box.minX && p.x <= box.maxX && p.y >= box.minY && p.y <= box.maxY;

interface Sampled {
  element: MeasuredElement;
  count: number;
  points: Point[];
  bounds: Box;
}

// Points at every half segment along the element, in art units.
function sampleElement(element: MeasuredElement, spacing: number): Sampled {
  const count = Math.max(MIN_SAMPLES, Math.ceil((element.length * affineScale(element.transform)) / spacing));
  const points = Array.from({ length: 2 * count + 1 }, (_, k) =>
    applyAffine(element.transform, element.pointAt((element.length * k) / (2 * count))),
  );
  return { element, count, points, bounds: widen(boxOf(points), spacing) };
}

export function sampleOutline(elements: readonly MeasuredElement[], extent: ArtExtentBox): OutlinePiece[] {
  const spacing = Math.max(extent.right - extent.left, extent.bottom - extent.top) / SPACING_DIVISOR;
  const sampled = elements.map((element) => sampleElement(element, spacing));
  const filled = (p: Point) => sampled.some((s) => inBox(p, s.bounds) && s.element.contains(p));
  const probe = spacing / 4;
  return sampled.map(({ element, count, points }) => {
    const samples: OutlineSample[] = [];
    for (let i = 0; i < count; i++) {
      const a = points[2 * i]!;
      const midpoint = points[2 * i + 1]!;
      const b = points[2 * i + 2]!;
      const length = Math.hypot(b.x - a.x, b.y - a.y);
      if (length === 0) continue;
      const n = { x: (b.y - a.y) / length, y: -(b.x - a.x) / length };
      const ahead = filled({ x: midpoint.x + n.x * probe, y: midpoint.y + n.y * probe });
      const behind = filled({ x: midpoint.x - n.x * probe, y: midpoint.y - n.y * probe });
      if (ahead === behind) continue;
      const normal = ahead ? { x: -n.x, y: -n.y } : n;
      samples.push({ a, b, midpoint, normal, start: i / count, end: (i + 1) / count });
    }
    return { path: element.path, transform: element.transform, samples };
  });
}

export interface ArtOutline {
  extent: ArtExtentBox;
  pieces: OutlinePiece[];
}
