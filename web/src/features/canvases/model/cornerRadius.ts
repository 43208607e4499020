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
