// Which part of a hedge's leaf pattern a shadow needs, and at what resolution it can be held on
// the GPU. Bounds snap to a 256 cm grid so small pans keep using the same texture.
import type { FoliageRequest } from "./foliageRaster";
import { type Bounds, cellRange } from "./leafScatter";
import type { ShadowFrame } from "./shadowFrame";
import type { ShadowRegion } from "./shadowRegion";

// Foliage textures and the uploads in flight share this much memory.
export const SHADOW_TEXTURE_BUDGET = 512 * 1024 * 1024;

const GRID_CM = 256;
const MAX_SPAN_CM = 1024;
const MAX_SIDE_PX = 4096;
const MAX_LEAF_CELLS = 1024;

// How wide the leaf pattern is blurred at a depth y behind an object whose nearest point is at
// `near`: the source's width seen through the gap, at most 1024 cm.
export const penumbraSpan = (halfSource: number, depthBehind: number, entry: number) =>
  Math.min(MAX_SPAN_CM, (2 * halfSource * Math.max(0, depthBehind)) / entry);

// In the frame relative to the object's centre (y minus distance).
export function foliageBounds(frame: ShadowFrame, region: ShadowRegion): Bounds {
  const n = penumbraSpan(frame.halfSource, region.far - frame.near, frame.near) / 2;
  return {
    minX: Math.floor((region.left - n) / GRID_CM) * GRID_CM,
    maxX: Math.ceil((region.right + n) / GRID_CM) * GRID_CM,
    minY: Math.floor((Math.max(frame.near, region.near) - frame.distance - n) / GRID_CM) * GRID_CM,
    maxY: Math.ceil((region.far - frame.distance + n) / GRID_CM) * GRID_CM,
  };
}

export interface FoliageTextureSize {
  width: number;
  height: number;
  scale: number;
  bytes: number;
  cells: number;
  supported: boolean;
}

// `scale` may be Infinity: the largest texture the GPU can hold for these bounds.
export function foliageTextureSize(bounds: Bounds, scale: number, maxTextureSize: number): FoliageTextureSize {
  const sideLimit = Math.max(1, Math.min(MAX_SIDE_PX, maxTextureSize - 1));
  const spanX = bounds.maxX - bounds.minX;
  const spanY = bounds.maxY - bounds.minY;
  const used = Math.min(scale, sideLimit / Math.max(spanX, spanY));
  const width = Math.max(1, Math.floor(spanX * used));
  const height = Math.max(1, Math.floor(spanY * used));
  const rows = cellRange(bounds.minY, bounds.maxY);
  const columns = cellRange(bounds.minX, bounds.maxX);
  const cells = (rows.last - rows.first + 1) * (columns.last - columns.first + 1);
  return {
    width,
    height,
    scale: used,
    bytes: (width + 1) * (height + 1) * 8,
    cells,
    supported: Number.isFinite(cells) && cells <= MAX_LEAF_CELLS,
  };
}

export const FOLIAGE_UNSUPPORTED = "Foliage input exceeds the safe working set";

export interface FoliageJob {
  key: string;
  bytes: number;
  request: FoliageRequest;
}

// One texture of one object's pattern at one size; the key names all three.
export function foliageJob(objectId: string, bounds: Bounds, size: FoliageTextureSize): FoliageJob {
  return {
    key: `${objectId}|${bounds.minX},${bounds.minY},${bounds.maxX},${bounds.maxY}|${size.scale}`,
    bytes: size.bytes,
    request: { id: objectId, bounds, width: size.width, height: size.height, scale: size.scale },
  };
}
