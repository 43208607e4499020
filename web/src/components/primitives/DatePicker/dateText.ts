import { format } from "date-fns";
import type { DateRange } from "./calendarModel";

/** The range as the trigger shows it: "a - b", "a - …" with only a start, else nothing. */
export function rangeText(range: DateRange | undefined, pattern: string): string | null {
  if (range?.from && range.to) return `${format(range.from, pattern)} - ${format(range.to, pattern)}`;
  if (range?.from) return `${format(range.from, pattern)} - …`;
  return null;
}
