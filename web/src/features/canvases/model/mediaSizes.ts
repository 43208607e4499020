// How big a media card is drawn and resized. Small cards on screen skip their media altogether,
// and resizing keeps the media's own proportions once they are known.
import { fittedMediaHeight } from "./mediaDetails";

export const MEDIA_MIN_SIZE = { w: 200, h: 140 };

/** Under this many screen pixels on its larger side a card draws only a placeholder. */
export const MEDIA_LOW_DETAIL_PX = 72;

export function isMediaLowDetail(w: number, h: number, zoom: number): boolean {
  return Math.max(w, h) * zoom < MEDIA_LOW_DETAIL_PX;
}

// How much of a height change moves the card up, so that the edge across from the handle stays.
const ANCHOR_SHARE: Record<string, number> = { top: -1, top_left: -1, top_right: -1, left: -0.5, right: -0.5 };

/**
 * The height a card resized to width `w` takes for media of `aspect`, and the page offset that
 * keeps the opposite edge in place, turned with the card.
 */
export function anchoredMediaResize(
  w: number,
  h: number,
  aspect: number,
  detailsVisible: boolean,
  handle: string,
  rotation: number,
): { h: number; dx: number; dy: number } {
  const next = Math.max(MEDIA_MIN_SIZE.h, fittedMediaHeight(w, aspect, detailsVisible));
  const shift = (next - h) * (ANCHOR_SHARE[handle] ?? 0);
  return { h: next, dx: -Math.sin(rotation) * shift, dy: Math.cos(rotation) * shift };
}

/** Minutes and two-digit seconds of a duration; nothing sensible reads as 0:00. */
export function mediaDurationText(seconds: number): string {
  const whole = Number.isFinite(seconds) && seconds > 0 ? Math.floor(seconds) : 0;
  return `${Math.floor(whole / 60)}:${String(whole % 60).padStart(2, "0")}`;
}

/** The player's "current / length" reading. */
export function playerTimeText(current: number, duration: number): string {
  return `${mediaDurationText(current)} / ${mediaDurationText(duration)}`;
}
