// Drawing a leaf scatter onto a 2D context: each leaf turned and stretched from its unit outline.
import { type Leaf, LEAF_SHAPES } from "./leafScatter";

export type Context2D = CanvasRenderingContext2D | OffscreenCanvasRenderingContext2D;

let paths: Path2D[] | null = null;

// The leaf outlines as paths; null where the platform has no 2D paths.
export function leafPaths(): Path2D[] | null {
  if (typeof Path2D === "undefined") return null;
  paths ??= LEAF_SHAPES.map((d) => new Path2D(d));
  return paths;
}

// Leaves are black; the caller has set up the frame (scale and translation) beforehand.
export function drawLeaves(context: Context2D, leaves: readonly Leaf[], shapes: readonly Path2D[]): void {
  context.fillStyle = "#000";
  for (const leaf of leaves) {
    context.save();
    context.translate(leaf.x, leaf.y);
    context.rotate(leaf.angle);
    context.scale(leaf.width, leaf.length);
    context.fill(shapes[leaf.shape]!);
    context.restore();
  }
}
