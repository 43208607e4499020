// A project's dates as its card shows them. Stored dates are calendar days ("2026-03-01"); they
// are read as that day wherever the user is, never as midnight UTC moved into the local zone.

const DAY = /^(\d{4})-(\d{2})-(\d{2})/;

const FORMAT: Intl.DateTimeFormatOptions = { day: "2-digit", month: "short", year: "2-digit" };

export const NO_DATES_TEXT = "No dates set";

/** The local calendar day a stored date names, or null for a text that is none. */
export function calendarDay(value: string): Date | null {
  const match = DAY.exec(value);
  if (!match) return null;
  const [, year, month, day] = match;
  const date = new Date(Number(year), Number(month) - 1, Number(day));
  return Number.isNaN(date.getTime()) || date.getDate() !== Number(day) ? null : date;
}

export function formatProjectDates(start: string | null, end: string | null): string {
  const from = start ? calendarDay(start) : null;
  const to = end ? calendarDay(end) : null;
  if (!from || !to) return NO_DATES_TEXT;
  // Made per call, so the formatter follows the zone the user is in now.
  const format = new Intl.DateTimeFormat("en-GB", FORMAT);
  return `${format.format(from)} - ${format.format(to)}`;
}
