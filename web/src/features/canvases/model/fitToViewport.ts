// New pictures are scaled down (never up) to fit within 72 % of the visible page area.
export const VIEWPORT_SHARE = 0.72;

export function fitScale(w: number, h: number, viewW: number, viewH: number): number {
  if (w <= 0 || h <= 0) return 1;
  return Math.min(1, (viewW * VIEWPORT_SHARE) / w, (viewH * VIEWPORT_SHARE) / h);
}
