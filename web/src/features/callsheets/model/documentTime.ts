// Clock times as the call-sheet document writes them: the from-to range of a printed schedule row
// and what typing into a time cell commits.
import { formatTimeOfDay, parseTypedTime, type TimeFormat } from "@/lib/time/timeFormat";

// "<start> to <end>" of a row that starts at start minutes and lasts duration minutes (ending
// past midnight wraps). Both ends keep their am/pm in the 12-hour form: "9:00 to 1:30" alone
// cannot tell a morning from an afternoon on a printed sheet.
export function printTimeRange(startMinutes: number | null | undefined, durationMinutes: number, format: TimeFormat): string {
  if (startMinutes === null || startMinutes === undefined || !Number.isFinite(startMinutes)) return "";
  const end = startMinutes + Math.max(0, durationMinutes || 0);
  return `${formatTimeOfDay(startMinutes, format)} to ${formatTimeOfDay(end, format)}`;
}

// What typing into a time cell commits: "" for a cleared cell, "HH:MM" for a readable time, and
// null (nothing to commit) for text that is no time.
export function typedTimeValue(text: string): string | null {
  if (text.trim() === "") return "";
  return parseTypedTime(text);
}
