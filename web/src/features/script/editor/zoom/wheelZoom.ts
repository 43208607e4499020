// Ctrl/Cmd with the wheel zooms the page smoothly: each wheel step scales the latest zoom by an
// exponential factor of its delta, kept between half and double size.
export const ZOOM_RANGE = [0.5, 2] as const;
const WHEEL_RATE = 0.005;

export function wheelZoom(latest: number, deltaY: number): number {
  const next = latest * Math.exp(-WHEEL_RATE * deltaY);
  return Math.min(ZOOM_RANGE[1], Math.max(ZOOM_RANGE[0], next));
}

export interface ZoomAnchor {
  // Where the anchor is on screen (viewport pixels) and which point of the page lies under it,
  // in unzoomed page pixels.
  screen: { x: number; y: number };
  page: { x: number; y: number };
}

export function anchorAt(page: Element, zoom: number, x: number, y: number): ZoomAnchor {
  const box = page.getBoundingClientRect();
  return { screen: { x, y }, page: { x: (x - box.left) / zoom, y: (y - box.top) / zoom } };
}

// How far to scroll so that the anchor's page point is back under it after the zoom changed.
export function anchorShift(page: Element, zoom: number, anchor: ZoomAnchor): { x: number; y: number } {
  const box = page.getBoundingClientRect();
  return { x: box.left + anchor.page.x * zoom - anchor.screen.x, y: box.top + anchor.page.y * zoom - anchor.screen.y };
}
