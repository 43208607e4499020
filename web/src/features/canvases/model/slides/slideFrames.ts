// Slides are kit frames of 1920 x 1080 canvas units that sit directly on the page and carry
// meta isSlide; they read left to right, 200 units apart. This module holds what every client
// must agree on without talking to the others: which shapes are slides, their order, where the
// next one goes and the ids of the frames a client makes on its own (the first slide of an empty
// document, the frames of an imported deck), so that two clients doing it at once make one.

export const SLIDE_WIDTH = 1920;
export const SLIDE_HEIGHT = 1080;
export const SLIDE_GAP = 200;

/** A frame as the slide logic needs it; ids are the kit's shape ids ("shape:…"). */
export interface SlideFrame {
  id: string;
  x: number;
  y: number;
  w: number;
  h: number;
  name: string;
}

/** The fields of a page shape that decide whether it is a slide. */
export interface SlideCandidate {
  type: string;
  parentId: string;
  meta: Readonly<Record<string, unknown>>;
}

export function isSlideShape(shape: SlideCandidate, pageId: string): boolean {
  return shape.type === "frame" && shape.parentId === pageId && shape.meta.isSlide === true;
}

export const SLIDE_META = { isSlide: true } as const;

/** The frame an empty slides document starts with; every client that opens it empty makes this one. */
export const FIRST_SLIDE_ID = "shape:slide-1";

/** The frame of an imported deck's slide at position i of the deck (from 0). */
export const deckSlideId = (index: number): string => `shape:deck-slide-${index + 1}`;

/** Where an imported deck's slide at position i of the deck goes. */
export function deckSlideFrame(index: number): SlideFrame {
  return {
    id: deckSlideId(index),
    x: index * (SLIDE_WIDTH + SLIDE_GAP),
    y: 0,
    w: SLIDE_WIDTH,
    h: SLIDE_HEIGHT,
    name: slideName(index + 1),
  };
}

const DEFAULT_NAME = /^Slide (?:[1-9]\d*)$/;

export const slideName = (position: number): string => `Slide ${position}`;

export const isDefaultSlideName = (name: string): boolean => DEFAULT_NAME.test(name);

/** Left to right, then top to bottom, then by id, so every client agrees on the order. */
export function compareSlides(a: Pick<SlideFrame, "id" | "x" | "y">, b: Pick<SlideFrame, "id" | "x" | "y">): number {
  if (a.x !== b.x) return a.x - b.x;
  if (a.y !== b.y) return a.y - b.y;
  return a.id < b.id ? -1 : a.id > b.id ? 1 : 0;
}

export function orderSlides<T extends Pick<SlideFrame, "id" | "x" | "y">>(slides: readonly T[]): T[] {
  return [...slides].sort(compareSlides);
}

/** The frame a new slide gets: right of the last one (in order), or at the origin on an empty page. */
export function nextSlideFrame(ordered: readonly SlideFrame[]): Omit<SlideFrame, "id"> {
  const last = ordered[ordered.length - 1];
  return {
    x: last ? last.x + last.w + SLIDE_GAP : 0,
    y: 0,
    w: SLIDE_WIDTH,
    h: SLIDE_HEIGHT,
    name: slideName(ordered.length + 1),
  };
}
