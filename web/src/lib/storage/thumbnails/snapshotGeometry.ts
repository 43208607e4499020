// Size of a document snapshot: the top of the element at a 16:10 card ratio, sampled at no more than
// 1.5 device pixels per pixel and 2,000 device pixels along the longer side.
export const SNAPSHOT_HEIGHT_RATIO = 0.625;
const MAX_PIXEL_RATIO = 1.5;
const MAX_DEVICE_PIXELS = 2_000;

export interface SnapshotGeometry {
  width: number;
  height: number;
  pixelRatio: number;
}

export function snapshotGeometry(width: number, height: number): SnapshotGeometry | null {
  if (!(width > 0) || !(height > 0)) return null;
  const snapshotHeight = Math.min(height, Math.round(width * SNAPSHOT_HEIGHT_RATIO));
  if (!(snapshotHeight > 0)) return null;
  const pixelRatio = Math.min(MAX_PIXEL_RATIO, MAX_DEVICE_PIXELS / Math.max(width, snapshotHeight));
  return { width, height: snapshotHeight, pixelRatio };
}
