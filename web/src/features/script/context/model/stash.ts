// Stash items: their default title and the date shown beside them.
import { format, isSameDay } from "date-fns";

export interface ScriptStashItem {
  id: string;
  title: string;
  content: string;
  created_at: string;
  user_id: string;
}

export function stashTitle(typed: string, itemCount: number): string {
  return typed.trim() || `Snippet ${itemCount + 1}`;
}

/** The time for an item of today, else the short month and the day. */
export function stashDate(createdAt: string, now: Date): string {
  const date = new Date(createdAt);
  if (Number.isNaN(date.getTime())) return "";
  return isSameDay(date, now) ? format(date, "p") : format(date, "MMM d");
}
