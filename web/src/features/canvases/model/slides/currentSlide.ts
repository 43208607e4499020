// Which slide is current while the user moves around freely: the one under the middle of the
// view, else the nearest; and the one that holds everything selected.
import type { SlideFrame } from "./slideFrames";

export interface Point {
  x: number;
  y: number;
}

const contains = (frame: SlideFrame, point: Point) =>
  point.x >= frame.x && point.x <= frame.x + frame.w && point.y >= frame.y && point.y <= frame.y + frame.h;

const centreDistance = (frame: SlideFrame, point: Point) => Math.hypot(frame.x + frame.w / 2 - point.x, frame.y + frame.h / 2 - point.y);

/** The first slide (in order) under the point, else the one whose centre is nearest; null without slides. */
export function slideAtPoint(ordered: readonly SlideFrame[], point: Point): string | null {
  const under = ordered.find((frame) => contains(frame, point));
  if (under) return under.id;
  let nearest: SlideFrame | null = null;
  let best = Infinity;
  for (const frame of ordered) {
    const distance = centreDistance(frame, point);
    if (distance < best) {
      best = distance;
      nearest = frame;
    }
  }
  return nearest?.id ?? null;
}

/** The slide every selected shape sits in, given each shape's slide (null: in none); else null. */
export function commonSlide(slidesOfSelection: readonly (string | null)[]): string | null {
  const first = slidesOfSelection[0];
  if (!first) return null;
  return slidesOfSelection.every((slide) => slide === first) ? first : null;
}

/** The current slide after a document change: none without slides, the first when it is gone. */
export function keptCurrentSlide(ordered: readonly SlideFrame[], current: string | null): string | null {
  if (ordered.length === 0) return null;
  if (current !== null && ordered.some((frame) => frame.id === current)) return current;
  return ordered[0]!.id;
}
