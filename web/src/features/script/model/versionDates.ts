// How the versions panel dates a version: the time alone for today, else the month, the day and
// the time.
import { formatTimeOfDay, type TimeFormat } from "@/lib/time/timeFormat";

export function versionDateLabel(iso: string, format: TimeFormat, now: Date = new Date()): string {
  const date = new Date(iso);
  if (Number.isNaN(date.getTime())) return "";
  const time = formatTimeOfDay(date, format);
  const today = date.getFullYear() === now.getFullYear() && date.getMonth() === now.getMonth() && date.getDate() === now.getDate();
  if (today) return time;
  return `${date.toLocaleDateString("en-US", { month: "short", day: "numeric" })}, ${time}`;
}
