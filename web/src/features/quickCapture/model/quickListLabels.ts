// The small texts of the quick lists: how old an idea is and when a to-do is due.
import { differenceInCalendarDays, format, parse } from "date-fns";

const MINUTE = 60_000;
const HOUR = 60 * MINUTE;
const DAY = 24 * HOUR;

export function ideaAge(createdAt: string, now: Date): string {
  const created = new Date(createdAt);
  const elapsed = now.getTime() - created.getTime();
  if (elapsed < 2 * MINUTE) return "just now";
  if (elapsed < HOUR) return `${Math.floor(elapsed / MINUTE)}m ago`;
  if (elapsed < DAY) return `${Math.floor(elapsed / HOUR)}h ago`;
  const days = Math.floor(elapsed / DAY);
  if (days === 1) return "yesterday";
  if (days < 30) return `${days}d ago`;
  return created.toLocaleDateString();
}

export interface DueLabel {
  text: string;
  overdue: boolean;
}

/**
 * The due label of a to-do, counted in calendar days of the user's time zone: a day that is 23
 * or 25 hours long (a clock change) is still one day.
 */
export function todoDueLabel(dueDate: string | null | undefined, now: Date): DueLabel | null {
  if (!dueDate) return null;
  const due = parse(dueDate, "yyyy-MM-dd", now);
  if (Number.isNaN(due.getTime())) return null;
  const days = differenceInCalendarDays(due, now);
  if (days < 0) return { text: `${-days}d overdue`, overdue: true };
  if (days === 0) return { text: "Due today", overdue: false };
  if (days === 1) return { text: "Due tomorrow", overdue: false };
  return { text: `Due ${format(due, "dd MMM")}`, overdue: false };
}

export const PRIORITY_BADGES = {
  high: { label: "High", tone: "danger" },
  medium: { label: "Medium", tone: "warning" },
  low: { label: "Low", tone: "info" },
} as const;

/** The open to-dos' ids after moving one onto another's place; null when nothing moves. */
export function reorderedIds(ids: readonly string[], activeId: string, overId: string): string[] | null {
  const from = ids.indexOf(activeId);
  const to = ids.indexOf(overId);
  if (from < 0 || to < 0 || from === to) return null;
  const next = [...ids];
  next.splice(to, 0, ...next.splice(from, 1));
  return next;
}
