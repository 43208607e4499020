// Where in a view an object's shadow can fall: between the lines from the source's edges past
// the object, beyond its nearest point. Each object is drawn over this region only.
import type { Point } from "../../model/vec";
import { fromFrame, type ShadowFrame, toFrame } from "./shadowFrame";

export interface Rect {
  x: number;
  y: number;
  width: number;
  height: number;
}

// In the frame: x from left to right, y from near to far.
export interface ShadowRegion {
  left: number;
  right: number;
  near: number;
  far: number;
}

export function shadowRegion(frame: ShadowFrame, view: Rect): ShadowRegion | null {
  const corners = [
    { x: view.x, y: view.y },
    { x: view.x + view.width, y: view.y },
    { x: view.x + view.width, y: view.y + view.height },
    { x: view.x, y: view.y + view.height },
  ].map((c) => toFrame(frame, c));
  const near = Math.max(frame.near, Math.min(...corners.map((c) => c.y)));
  const far = Math.max(...corners.map((c) => c.y));
  const h = frame.halfSource;
  let r = Infinity;
  let a = -Infinity;
  for (const p of frame.points) {
    r = Math.min(r, (p.x - h) / p.y);
    a = Math.max(a, (p.x + h) / p.y);
  }
  const left = Math.max(Math.min(...corners.map((c) => c.x)), h + Math.min(r * near, r * far));
  const right = Math.min(Math.max(...corners.map((c) => c.x)), -h + Math.max(a * near, a * far));
  if (!(left < right && near < far)) return null;
  return { left, right, near, far };
}

// The region's corners on the page, for the two triangles that cover it.
export function regionCorners(frame: ShadowFrame, region: ShadowRegion): Point[] {
  return [
    { x: region.left, y: region.near },
    { x: region.right, y: region.near },
    { x: region.right, y: region.far },
    { x: region.left, y: region.far },
  ].map((p) => fromFrame(frame, p));
}
