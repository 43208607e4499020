// The black masks around the presented slide: above, below, left and right of its rectangle on
// screen, so nothing of the canvas beside the slide shows. Without a rectangle one mask covers all.

export interface Rect {
  x: number;
  y: number;
  w: number;
  h: number;
}

export function letterboxMasks(view: { w: number; h: number }, slide: Rect | null): Rect[] {
  if (!slide) return [{ x: 0, y: 0, w: view.w, h: view.h }];
  const top = Math.max(0, slide.y);
  const bottom = Math.min(view.h, slide.y + slide.h);
  const left = Math.max(0, slide.x);
  const right = Math.min(view.w, slide.x + slide.w);
  const middle = Math.max(0, bottom - top);
  return [
    { x: 0, y: 0, w: view.w, h: top },
    { x: 0, y: bottom, w: view.w, h: Math.max(0, view.h - bottom) },
    { x: 0, y: top, w: left, h: middle },
    { x: right, y: top, w: Math.max(0, view.w - right), h: middle },
  ];
}
