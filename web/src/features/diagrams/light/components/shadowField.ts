// The canvas side of the scenery shadow field: hedge leaves drawn into each object's raster, the
// rasters multiplied into one field image, and that image as a PNG. Both caches are per document.
import { BoundedCache } from "../model/boundedCache";
import { BudgetCache } from "../model/budgetCache";
import type { ShadowObject } from "../model/collectOccluders";
import { drawLeaves, leafPaths } from "../model/leafDrawing";
import { scatterLeaves } from "../model/leafScatter";
import type { Box } from "../model/occluder";
import type { ShadowField, ShadowFieldRequest } from "../model/previewBeam";
import { objectShadowValues, shadowFrame, shadowGrid, type ShadowFrame, type ShadowGrid } from "../model/shadowRaster";

const FIELD_LONG_SIDE_PX = 768;
const RASTER_PIXEL_BUDGET = 16_777_216;

export interface ObjectShadowRaster {
  frame: ShadowFrame;
  grid: ShadowGrid;
  canvas: HTMLCanvasElement;
}

// "outside": the object's shadow misses the field; "unavailable": no canvas or 2D paths to draw it.
export type RasterResult = ObjectShadowRaster | "outside" | "unavailable";

interface DocumentCaches {
  fields: BoundedCache<ShadowField>;
  rasters: BudgetCache<RasterResult>;
}

const caches = new WeakMap<Document, DocumentCaches>();

function cachesOf(doc: Document): DocumentCaches {
  let found = caches.get(doc);
  if (!found) caches.set(doc, (found = { fields: new BoundedCache(6), rasters: new BudgetCache(256, RASTER_PIXEL_BUDGET) }));
  return found;
}

function canvas2d(doc: Document, width: number, height: number) {
  const canvas = doc.createElement("canvas");
  canvas.width = width;
  canvas.height = height;
  const context = canvas.getContext("2d");
  return context ? { canvas, context } : null;
}

// The leaf raster's brightness over the grid, the pattern's origin on the object's centroid.
function leafBrightness(doc: Document, object: ShadowObject, frame: ShadowFrame, grid: ShadowGrid): Float32Array | null {
  const shapes = leafPaths();
  const surface = canvas2d(doc, grid.width, grid.height);
  if (!shapes || !surface) return null;
  const { context } = surface;
  context.fillStyle = "#fff";
  context.fillRect(0, 0, grid.width, grid.height);
  context.scale(grid.scale, grid.scale);
  context.translate(-grid.minX, -grid.minY + frame.distance);
  const bounds = { minX: grid.minX, maxX: grid.maxX, minY: grid.minY - frame.distance, maxY: grid.maxY - frame.distance };
  drawLeaves(context, scatterLeaves(object.id, bounds), shapes);
  const { data } = context.getImageData(0, 0, grid.width, grid.height);
  return Float32Array.from({ length: grid.width * grid.height }, (_, i) => data[i * 4]! / 255);
}

// One object's shadow from the light at `apex`, as an opaque grey canvas over its grid.
export function objectShadowRaster(
  request: { apex: ShadowFieldRequest["apex"]; halfSource: number; object: ShadowObject; reach: number; scale: number; bounds: Box },
  doc: Document = document,
): RasterResult {
  const { apex, halfSource, object, reach, scale, bounds } = request;
  const key = JSON.stringify([apex, halfSource, object.id, object.footprint, object.transmission, object.foliage, reach, scale, bounds]);
  return cachesOf(doc).rasters.getOrCompute(key, () => {
    const frame = shadowFrame(apex, object.footprint);
    const grid = frame && shadowGrid(frame, reach, scale, halfSource, bounds);
    if (!frame || !grid) return { value: "outside", size: 0 };
    const surface = canvas2d(doc, grid.width, grid.height);
    const leaves = object.foliage ? leafBrightness(doc, object, frame, grid) : null;
    if (!surface || (object.foliage && !leaves)) return { value: "unavailable", size: 0 };
    const values = objectShadowValues({ frame, grid, transmission: object.transmission, leaves });
    const image = surface.context.createImageData(grid.width, grid.height);
    for (let i = 0; i < values.length; i++) {
      const grey = Math.round(values[i]! * 255);
      image.data[i * 4] = grey;
      image.data[i * 4 + 1] = grey;
      image.data[i * 4 + 2] = grey;
      image.data[i * 4 + 3] = 255;
    }
    surface.context.putImageData(image, 0, 0);
    return { value: { frame, grid, canvas: surface.canvas }, size: grid.width * grid.height };
  });
}

function composeField({ apex, halfSource, objects, bounds }: ShadowFieldRequest, doc: Document): ShadowField {
  const widthCm = bounds.maxX - bounds.minX;
  const heightCm = bounds.maxY - bounds.minY;
  const scale = Math.min(1, FIELD_LONG_SIDE_PX / Math.max(widthCm, heightCm));
  const width = Math.ceil(widthCm * scale);
  const height = Math.ceil(heightCm * scale);
  const none: ShadowField = { image: null, bounds, width, height, objects: objects.length };
  if (leafPaths() === null || objects.some((o) => shadowFrame(apex, o.footprint) === null)) return none;
  const surface = canvas2d(doc, width, height);
  if (!surface) return none;
  const { context } = surface;
  context.fillStyle = "#fff";
  context.fillRect(0, 0, width, height);
  const reach = Math.max(
    ...[
      [bounds.minX, bounds.minY],
      [bounds.maxX, bounds.minY],
      [bounds.maxX, bounds.maxY],
      [bounds.minX, bounds.maxY],
    ].map(([x, y]) => Math.hypot(x! - apex.x, y! - apex.y)),
  );
  context.globalCompositeOperation = "multiply";
  for (const object of objects) {
    const raster = objectShadowRaster({ apex, halfSource, object, reach, scale, bounds }, doc);
    if (raster === "unavailable") return none;
    if (raster === "outside") continue;
    const { frame, grid } = raster;
    // The image spans the bounds exactly, whatever the rounding of its size in pixels.
    const sx = width / widthCm;
    const sy = height / heightCm;
    context.setTransform(sx, 0, 0, sy, -bounds.minX * sx, -bounds.minY * sy);
    context.transform(frame.right.x, frame.right.y, frame.forward.x, frame.forward.y, apex.x, apex.y);
    context.drawImage(raster.canvas, grid.minX, grid.minY, grid.width / scale, grid.height / scale);
  }
  return { ...none, image: surface.canvas.toDataURL("image/png") };
}

// The field of every object's shadow over `bounds`; no image when an object reaches the light's
// mouth or the platform cannot draw one.
export function shadowField(request: ShadowFieldRequest, doc: Document = document): ShadowField {
  const key = JSON.stringify([request.apex, request.halfSource, request.objects, request.bounds]);
  return cachesOf(doc).fields.getOrCompute(key, () => composeField(request, doc));
}
