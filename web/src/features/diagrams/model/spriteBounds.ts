// Boxes of placed assets, on their own or turned about a point, and of whole assemblies.
import type { Box } from "./spriteAssets";
import type { PlacedAsset } from "./spriteMounts";
import type { Point } from "./vec";

export interface Turn {
  deg: number;
  about: Point;
}

export function rotateAbout(point: Point, { deg, about }: Turn): Point {
  const r = (deg * Math.PI) / 180;
  const [cos, sin] = [Math.cos(r), Math.sin(r)];
  const [dx, dy] = [point.x - about.x, point.y - about.y];
  return { x: about.x + dx * cos - dy * sin, y: about.y + dx * sin + dy * cos };
}

export function placedBounds(placed: PlacedAsset, turn?: Turn): Box {
  const box = { left: placed.leftCm, top: placed.topCm, right: placed.leftCm + placed.widthCm, bottom: placed.topCm + placed.heightCm };
  if (!turn) return box;
  const corners = [
    { x: box.left, y: box.top },
    { x: box.right, y: box.top },
    { x: box.right, y: box.bottom },
    { x: box.left, y: box.bottom },
  ].map((corner) => rotateAbout(corner, turn));
  const xs = corners.map((c) => c.x);
  const ys = corners.map((c) => c.y);
  return { left: Math.min(...xs), top: Math.min(...ys), right: Math.max(...xs), bottom: Math.max(...ys) };
}

export type AssemblyItem = PlacedAsset | { asset: PlacedAsset; turn?: Turn } | null;

export function assemblyBounds(items: readonly AssemblyItem[]): { x: number; y: number; width: number; height: number } {
  const boxes = items
    .filter((item): item is NonNullable<AssemblyItem> => item !== null)
    .map((item) => ("asset" in item ? placedBounds(item.asset, item.turn) : placedBounds(item)));
  if (!boxes.length) return { x: 0, y: 0, width: 0, height: 0 };
  const left = Math.min(...boxes.map((b) => b.left));
  const top = Math.min(...boxes.map((b) => b.top));
  return { x: left, y: top, width: Math.max(...boxes.map((b) => b.right)) - left, height: Math.max(...boxes.map((b) => b.bottom)) - top };
}
