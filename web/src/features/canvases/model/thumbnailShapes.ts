// Busy boards render only their largest shapes into a thumbnail, in their own order.
export const THUMBNAIL_MAX_SHAPES = 96;
export const THUMBNAIL_MAX_EDGE = 640;

export function largestShapes<T>(shapes: readonly T[], area: (shape: T) => number, limit = THUMBNAIL_MAX_SHAPES): T[] {
  if (shapes.length <= limit) return [...shapes];
  const ranked = shapes
    .map((shape, index) => ({ index, area: area(shape) || 0 }))
    .sort((a, b) => b.area - a.area || b.index - a.index)
    .slice(0, Math.max(1, limit));
  const kept = new Set(ranked.map((entry) => entry.index));
  return shapes.filter((_, index) => kept.has(index));
}

export function thumbnailScale(width: number, height: number): number {
  const longer = Math.max(width, height);
  return longer > 0 ? Math.min(1, THUMBNAIL_MAX_EDGE / longer) : 1;
}
