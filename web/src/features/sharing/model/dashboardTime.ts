// The share dashboard's two ways of writing a moment: a short month and day, and a full stamp
// down to the second in the user's time format. An unreadable time writes nothing.
import { timeFormatOptions, type TimeFormat } from "@/lib/time/timeFormat";

function readable(iso: string | null | undefined): Date | null {
  if (!iso) return null;
  const time = Date.parse(iso);
  return Number.isFinite(time) ? new Date(time) : null;
}

export function shortMonthDay(iso: string | null | undefined, locale?: string): string {
  const date = readable(iso);
  return date ? date.toLocaleDateString(locale, { month: "short", day: "numeric" }) : "";
}

export function dashboardTimestamp(iso: string | null | undefined, format: TimeFormat, locale?: string): string {
  const date = readable(iso);
  if (!date) return "";
  return date.toLocaleString(locale, {
    month: "short",
    day: "numeric",
    year: "numeric",
    ...timeFormatOptions(format),
    second: "2-digit",
  });
}
