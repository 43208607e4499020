// An arrow never collapses to a point: a dragged end that comes within the minimum length of the
// other end is held at that distance, on the side where it lay before the drag step.

export const MIN_ARROW_LENGTH = 0.5;

interface Point {
  x: number;
  y: number;
}

/**
 * Where the dragged end goes. `before` is the dragged end before this drag step, `other` the end
 * that stays; an arrow of zero length points along +x for its end handle and -x for its start.
 */
export function keepArrowLength(dragged: Point, other: Point, before: Point, handle: "start" | "end"): Point {
  if (Math.hypot(dragged.x - other.x, dragged.y - other.y) >= MIN_ARROW_LENGTH) return dragged;
  const dx = before.x - other.x;
  const dy = before.y - other.y;
  const length = Math.hypot(dx, dy);
  const [ux, uy] = length > 0 ? [dx / length, dy / length] : [handle === "end" ? 1 : -1, 0];
  return { x: other.x + ux * MIN_ARROW_LENGTH, y: other.y + uy * MIN_ARROW_LENGTH };
}
