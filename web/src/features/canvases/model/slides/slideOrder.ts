// Moving slides in the list and keeping their default names in step with their places. A move
// never shifts the slides' geometry around: the slides trade places, each taking the position
// the slide before it in the new order held, so the deck keeps its layout on the canvas.
import { isDefaultSlideName, slideName, type SlideFrame } from "./slideFrames";

export interface SlideUpdate {
  id: string;
  x: number;
  y: number;
  name: string;
}

/** The frames to write for moving the slide at `from` to `to`; null when the move is refused. */
export function reorderPlan(ordered: readonly SlideFrame[], from: number, to: number): SlideUpdate[] | null {
  const inList = (index: number) => Number.isInteger(index) && index >= 0 && index < ordered.length;
  if (!inList(from) || !inList(to) || from === to) return null;
  const moved = [...ordered];
  const [slide] = moved.splice(from, 1);
  moved.splice(to, 0, slide!);
  const updates: SlideUpdate[] = [];
  moved.forEach((frame, index) => {
    const place = ordered[index]!;
    const name = isDefaultSlideName(frame.name) ? slideName(index + 1) : frame.name;
    if (frame.x !== place.x || frame.y !== place.y || frame.name !== name) updates.push({ id: frame.id, x: place.x, y: place.y, name });
  });
  return updates;
}

/** Default-named slides whose number is not their place, with the name they should carry. */
export function renumberPlan(ordered: readonly SlideFrame[]): { id: string; name: string }[] {
  return ordered.flatMap((frame, index) => {
    const name = slideName(index + 1);
    return isDefaultSlideName(frame.name) && frame.name !== name ? [{ id: frame.id, name }] : [];
  });
}

/** The index of the current slide in the order, -1 when it is not one of them. */
export const slideIndexOf = (ordered: readonly SlideFrame[], id: string | null): number =>
  id === null ? -1 : ordered.findIndex((frame) => frame.id === id);

/** The index the bar's previous or next button goes to; a current slide not found goes to the first. */
export function steppedIndex(current: number, count: number, step: -1 | 1): number {
  return step < 0 ? Math.max(0, current - 1) : Math.min(count - 1, current + 1);
}

/** "3 / 7", or an em dash while there is no slide. */
export function slideCounter(current: number, total: number): string {
  return total === 0 ? "—" : `${current + 1} / ${total}`;
}
