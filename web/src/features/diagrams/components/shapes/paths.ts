// Plan points as the kit's vectors and canvas paths.
import { Vec } from "tldraw";

import type { Point } from "../../model/vec";

export const toVecs = (points: readonly Point[]) => points.map((p) => new Vec(p.x, p.y));

export function polygonPath(points: readonly Point[], closed = true): Path2D {
  const path = new Path2D();
  points.forEach((p, i) => (i === 0 ? path.moveTo(p.x, p.y) : path.lineTo(p.x, p.y)));
  if (closed && points.length) path.closePath();
  return path;
}
