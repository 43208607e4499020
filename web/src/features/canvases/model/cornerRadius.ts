// The corner radius of a rectangle, kept in its meta: a stored value that is not a finite
// positive number counts as square, and the radius drawn never passes half the shorter side.

export function maxCornerRadius(w: number, h: number): number {
  return Math.min(Math.max(1, w), Math.max(1, h)) / 2;
}

export function effectiveCornerRadius(stored: unknown, w: number, h: number): number {
  if (typeof stored !== "number" || !Number.isFinite(stored) || stored <= 0) return 0;
  return Math.min(stored, maxCornerRadius(w, h));
}

export function stepCornerRadius(radius: number, step: number, limit: number): number {
  return Math.max(0, Math.min(limit, Math.round(radius) + step));
}

/** Screen pixels of the corner-radius handle's hit area, for a mouse and for a coarse pointer. */
const HANDLE_HIT_PX = { fine: 16, coarse: 30 };

/**
 * Where the corner-radius handle of a w x h rectangle sits on its diagonal, in page units, or
 * null when the handle would not fit inside the rectangle at this zoom.
 */
export function cornerHandleOffset(stored: unknown, w: number, h: number, zoom: number, coarse: boolean): number | null {
  const hit = (coarse ? HANDLE_HIT_PX.coarse : HANDLE_HIT_PX.fine) / zoom;
  const limit = maxCornerRadius(w, h);
  if (hit > limit) return null;
  return Math.min(limit, Math.max(effectiveCornerRadius(stored, w, h), hit));
}

/** The radius a dragged handle at (x, y) asks for: the mean of its coordinates, within the limit. */
export function radiusFromHandle(x: number, y: number, w: number, h: number): number {
  return Math.max(0, Math.min(maxCornerRadius(w, h), (x + y) / 2));
}
