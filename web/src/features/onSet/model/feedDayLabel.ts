// How the feed names its day: the day's label, else its date as "MMM d, yyyy".
import { format, isValid, parseISO } from "date-fns";

export function feedDate(date: string | null | undefined): string {
  if (!date) return "";
  const parsed = parseISO(date);
  return isValid(parsed) ? format(parsed, "MMM d, yyyy") : "";
}

export function feedDayLabel(day: { date?: string | null; label?: string | null } | null | undefined): string {
  return day?.label?.trim() || feedDate(day?.date);
}
