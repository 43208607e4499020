// How the versions panel dates a version: the time alone for today, else the month, the day and
// the time.
import { format as formatDate, isSameDay } from "date-fns";

import { formatTimeOfDay, type TimeFormat } from "@/lib/time/timeFormat";

export function versionDateLabel(iso: string, format: TimeFormat, now: Date = new Date()): string {
  const date = new Date(iso);
  if (Number.isNaN(date.getTime())) return "";
  const time = formatTimeOfDay(date, format);
  return isSameDay(date, now) ? time : `${formatDate(date, "MMM d")}, ${time}`;
}
