// What stops, dims or dapples a beam: segments on the plan, in page centimetres.
import type { Point } from "../../model/vec";

export interface OccluderPattern {
  id: string;
  kind: "foliage";
  origin: Point;
}

// "bound" is only ever a beam's own outline.
export type OccluderKind = "opaque" | "glass" | "soft" | "bound";

export interface Occluder {
  a: Point;
  b: Point;
  kind: OccluderKind;
  objectId?: string;
  transmission?: number;
  pattern?: OccluderPattern;
}

export interface Box {
  minX: number;
  minY: number;
  maxX: number;
  maxY: number;
}

export function boxOf(points: readonly Point[]): Box {
  let minX = Infinity;
  let minY = Infinity;
  let maxX = -Infinity;
  let maxY = -Infinity;
  for (const p of points) {
    minX = Math.min(minX, p.x);
    minY = Math.min(minY, p.y);
    maxX = Math.max(maxX, p.x);
    maxY = Math.max(maxY, p.y);
  }
  return { minX, minY, maxX, maxY };
}

export const boxesOverlap = (a: Box, b: Box) => a.minX <= b.maxX && b.minX <= a.maxX && a.minY <= b.maxY && b.minY <= a.maxY;

// Each glass pane passes this share of the light.
export const PANE_TRANSMISSION = 0.55;
