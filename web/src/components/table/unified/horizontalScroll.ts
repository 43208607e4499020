// Whether a strip overflows sideways and which way it can still scroll, for edge fades and
// step buttons on wide strips.

export interface HorizontalOverflow {
  overflows: boolean;
  canScrollLeft: boolean;
  canScrollRight: boolean;
}

export const NO_HORIZONTAL_OVERFLOW: HorizontalOverflow = Object.freeze({ overflows: false, canScrollLeft: false, canScrollRight: false });

type ScrollMetrics = Pick<HTMLElement, "scrollWidth" | "clientWidth" | "scrollLeft">;

export function measureHorizontalScroll(element: ScrollMetrics, tolerance = 1): HorizontalOverflow {
  const room = element.scrollWidth - element.clientWidth;
  if (room <= tolerance) return NO_HORIZONTAL_OVERFLOW;
  return { overflows: true, canScrollLeft: element.scrollLeft > tolerance, canScrollRight: element.scrollLeft < room - tolerance };
}

/** Equal flags: callers skip their state update. */
export function sameHorizontalScroll(a: HorizontalOverflow, b: HorizontalOverflow): boolean {
  return a.overflows === b.overflows && a.canScrollLeft === b.canScrollLeft && a.canScrollRight === b.canScrollRight;
}

/** One scroll step: the visible width less the overlap that stays in view, signed by direction. */
export function scrollStepPx(width: number, direction: 1 | -1, overlap = 0.15): number {
  return Math.max(1, Math.round(width * (1 - overlap))) * direction;
}

export const SCROLL_FADE_LEFT = "linear-gradient(90deg, hsl(var(--background)) 0%, hsl(var(--background) / 0) 100%)";
export const SCROLL_FADE_RIGHT = "linear-gradient(90deg, hsl(var(--background) / 0) 0%, hsl(var(--background)) 100%)";
