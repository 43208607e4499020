// The tile picker's strip: tiles 82 px wide, 16 px apart, so the nth sits centred at n × 98.
export const TILE = { width: 82, height: 63, gap: 16 } as const;
export const TILE_PITCH = TILE.width + TILE.gap;

export const tileScrollLeft = (index: number): number => index * TILE_PITCH;

export const nearestTile = (scrollLeft: number, count: number): number =>
  Math.min(count - 1, Math.max(0, Math.round(scrollLeft / TILE_PITCH)));

// Arrow keys move one tile, Home and End to the ends; null for other keys.
export function tileKeyTarget(key: string, index: number, count: number): number | null {
  if (key === "ArrowRight" || key === "ArrowDown") return Math.min(count - 1, index + 1);
  if (key === "ArrowLeft" || key === "ArrowUp") return Math.max(0, index - 1);
  if (key === "Home") return 0;
  if (key === "End") return count - 1;
  return null;
}
