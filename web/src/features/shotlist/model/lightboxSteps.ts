// Stepping through the storyboards of the shown shots: both ends wrap around, and a swipe counts
// when released at least 50 px away, more sideways than up or down.

export const stepIndex = (index: number, count: number, by: 1 | -1) => (count === 0 ? 0 : (index + by + count) % count);

const SWIPE_PX = 50;

/** -1 back (a swipe to the right), 1 forward (to the left), 0 for no swipe. */
export function swipeStep(dx: number, dy: number): 1 | -1 | 0 {
  if (Math.abs(dx) < SWIPE_PX || Math.abs(dx) <= Math.abs(dy)) return 0;
  return dx > 0 ? -1 : 1;
}
