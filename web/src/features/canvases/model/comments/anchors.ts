// Where a comment thread sits on the page: the pin point of each anchor kind, a region from a
// drag, and a point inside a shape's box kept as fractions of that box so it follows the shape.
import type { TLCommentAnchor } from "tldraw";

export interface PagePoint {
  x: number;
  y: number;
}

export interface Box {
  x: number;
  y: number;
  w: number;
  h: number;
}

export type RegionAnchor = Extract<TLCommentAnchor, { type: "region" }>;

const clamp01 = (value: number) => Math.min(1, Math.max(0, value));

/**
 * The region a drag from `start` to `end` (page points) covers, with its pin on the corner where
 * the drag was released; null when the drag is smaller than `minSize` on either side (a click).
 */
export function regionFromDrag(start: PagePoint, end: PagePoint, minSize: number): RegionAnchor | null {
  const w = Math.abs(end.x - start.x);
  const h = Math.abs(end.y - start.y);
  if (w < minSize || h < minSize) return null;
  return {
    type: "region",
    x: Math.min(start.x, end.x),
    y: Math.min(start.y, end.y),
    w,
    h,
    pinX: end.x >= start.x ? 1 : 0,
    pinY: end.y >= start.y ? 1 : 0,
  };
}

/** The pin of a region: its stored corner, or the top-right corner for records without one. */
export function regionPin(anchor: RegionAnchor): PagePoint {
  return { x: anchor.x + clamp01(anchor.pinX ?? 1) * anchor.w, y: anchor.y + clamp01(anchor.pinY ?? 0) * anchor.h };
}

/** A point in a box's own space as fractions of the box (0 to 1 inside it, clamped). */
export function fractionInBox(point: PagePoint, box: Box): PagePoint {
  return {
    x: box.w > 0 ? clamp01((point.x - box.x) / box.w) : 0.5,
    y: box.h > 0 ? clamp01((point.y - box.y) / box.h) : 0.5,
  };
}

/** The point at the fractions `fraction` of a box. */
export function pointInBox(fraction: PagePoint, box: Box): PagePoint {
  return { x: box.x + fraction.x * box.w, y: box.y + fraction.y * box.h };
}

/** An anchor moved by a drag of its pin to `to`: points go there, regions move as a whole. */
export function movedAnchor(anchor: RegionAnchor | Extract<TLCommentAnchor, { type: "point" }>, to: PagePoint): TLCommentAnchor {
  if (anchor.type === "point") return { type: "point", x: to.x, y: to.y };
  const pin = regionPin(anchor);
  return { ...anchor, x: anchor.x + to.x - pin.x, y: anchor.y + to.y - pin.y };
}
