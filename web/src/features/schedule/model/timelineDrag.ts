// What a drop in the day editor changes: strips and blocks share one order; shots move only inside
// their strip.
import type { TimelineItem } from "./dayAssignments";

/** Moves the item at `from` to the place of the item at `to`; the others shift. */
export function moveItem<T>(items: readonly T[], from: number, to: number): T[] {
  const next = [...items];
  const [moved] = next.splice(from, 1);
  if (moved !== undefined) next.splice(to, 0, moved);
  return next;
}

/** The whole day's new order after dropping one timeline item onto another; null when nothing moves. */
export function timelineAfterDrop(order: readonly TimelineItem[], active: TimelineItem, over: TimelineItem): TimelineItem[] | null {
  const same = (a: TimelineItem, b: TimelineItem) => a.kind === b.kind && a.id === b.id;
  const from = order.findIndex((item) => same(item, active));
  const to = order.findIndex((item) => same(item, over));
  if (from < 0 || to < 0 || from === to) return null;
  return moveItem(order, from, to);
}

/** A strip's new shot order after dropping one of its shots onto another; null when nothing moves. */
export function shotsAfterDrop(shotIds: readonly string[], activeId: string, overId: string): string[] | null {
  const from = shotIds.indexOf(activeId);
  const to = shotIds.indexOf(overId);
  if (from < 0 || to < 0 || from === to) return null;
  return moveItem(shotIds, from, to);
}
