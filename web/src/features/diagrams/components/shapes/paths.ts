// Plan points as the kit's vectors and canvas paths.
import { Vec, type Geometry2d } from "tldraw";

import type { Point } from "../../model/vec";

export const toVecs = (points: readonly Point[]) => points.map((p) => new Vec(p.x, p.y));

export function polygonPath(points: readonly Point[], closed = true): Path2D {
  const path = new Path2D();
  points.forEach((p, i) => (i === 0 ? path.moveTo(p.x, p.y) : path.lineTo(p.x, p.y)));
  if (closed && points.length) path.closePath();
  return path;
}

// The rectangle of a geometry's bounds, the selection indicator of shapes drawn as sprites.
export function boundsPath(geometry: Geometry2d): Path2D {
  const { x, y, w, h } = geometry.bounds;
  const path = new Path2D();
  path.rect(x, y, w, h);
  return path;
}
