// Rasterising a leaf scatter into its summed-area table. The worker and the main-thread fallback
// run this same code, so both give the same table for the same request.
import { type Context2D, drawLeaves, leafPaths } from "./leafDrawing";
import { type Bounds, scatterLeaves } from "./leafScatter";
import { emptySummedAreaBuffers, type SummedArea, summedAreaTable } from "./summedArea";

export interface FoliageRequest {
  id: string;
  bounds: Bounds;
  width: number;
  height: number;
  scale: number;
}

const lost = (context: Context2D) => "isContextLost" in context && typeof context.isContextLost === "function" && context.isContextLost();

// `acquire` makes the one 2D context on first use, or throws when none can be had.
export function createFoliageRaster(acquire: () => Context2D): (request: FoliageRequest) => SummedArea {
  let context: Context2D | null = null;
  const buffers = emptySummedAreaBuffers();
  return (request) => {
    context ??= acquire();
    const { width, height, scale, bounds } = request;
    const canvas = context.canvas;
    if (canvas.width !== width || canvas.height !== height) {
      canvas.width = width;
      canvas.height = height;
    }
    if (lost(context)) throw new Error("Foliage raster context lost before drawing");
    const shapes = leafPaths();
    if (!shapes) throw new Error("Foliage raster needs 2D paths");
    context.setTransform(1, 0, 0, 1, 0, 0);
    context.clearRect(0, 0, width, height);
    context.scale(scale, scale);
    context.translate(-bounds.minX, -bounds.minY);
    drawLeaves(context, scatterLeaves(request.id, bounds), shapes);
    let pixels: Uint8ClampedArray | null;
    try {
      pixels = context.getImageData(0, 0, width, height).data;
    } catch {
      // A tainted or lost canvas refuses to be read.
      pixels = null;
    }
    if (!pixels || lost(context) || pixels.length !== width * height * 4) throw new Error("Foliage raster readback unavailable");
    return summedAreaTable(pixels, width, height, buffers);
  };
}
