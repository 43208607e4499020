// What a day of the month grid shows and what choosing it selects. Dates compare by calendar day.
import { isAfter, isBefore, isSameDay, isSameMonth } from "date-fns";

export interface DateRange {
  from?: Date;
  to?: Date;
}

export type CalendarMode = "single" | "range";

/** Choosing a day in single mode: the day, or nothing when it was already selected. */
export function chooseSingleDay(selected: Date | undefined, day: Date): Date | undefined {
  return selected && isSameDay(selected, day) ? undefined : day;
}

/**
 * Choosing a day in range mode: a new range starts when there is no start or both ends are set;
 * with only a start, the two days become the range in calendar order.
 */
export function chooseRangeDay(range: DateRange | undefined, day: Date): DateRange {
  const from = range?.from;
  if (!from || range?.to) return { from: day, to: undefined };
  return isBefore(day, from) && !isSameDay(day, from) ? { from: day, to: from } : { from, to: day };
}

export interface DayMarks {
  today: boolean;
  outside: boolean;
  disabled: boolean;
  start: boolean;
  end: boolean;
  middle: boolean;
  preview: boolean;
  selected: boolean;
}

export interface DayContext {
  mode: CalendarMode;
  displayMonth: Date;
  now: Date;
  disabled: boolean | Date | undefined;
  single?: Date;
  range?: DateRange;
  hovered?: Date;
}

const strictlyBetween = (day: Date, a: Date, b: Date) => isAfter(day, a) && isBefore(day, b) && !isSameDay(day, a) && !isSameDay(day, b);

export function dayMarks(day: Date, ctx: DayContext): DayMarks {
  const from = ctx.mode === "range" ? ctx.range?.from : undefined;
  const to = ctx.mode === "range" ? ctx.range?.to : undefined;
  const start = !!from && isSameDay(day, from);
  const end = !!to && isSameDay(day, to);
  const middle = !!from && !!to && strictlyBetween(day, from, to);
  const preview =
    !!from &&
    !to &&
    !!ctx.hovered &&
    isAfter(day, from) &&
    !isSameDay(day, from) &&
    (isBefore(day, ctx.hovered) || isSameDay(day, ctx.hovered));
  const selected = ctx.mode === "range" ? start || end : !!ctx.single && isSameDay(day, ctx.single);
  return {
    today: isSameDay(day, ctx.now),
    outside: !isSameMonth(day, ctx.displayMonth),
    disabled: ctx.disabled === true || (ctx.disabled instanceof Date && isSameDay(ctx.disabled, day)),
    start,
    end,
    middle,
    preview,
    selected,
  };
}

const TEAL = "var(--color-teal-9)";
const tealMix = (percent: number) => `color-mix(in srgb, ${TEAL} ${percent}%, transparent)`;

export function dayFill(marks: DayMarks, hovered: boolean): string {
  if (marks.selected) return TEAL;
  const usable = !marks.disabled;
  if (marks.middle) return hovered && usable ? tealMix(28) : tealMix(18);
  if (marks.preview) return tealMix(12);
  return hovered && usable ? "var(--bg-hover)" : "transparent";
}

export function dayRadius(marks: DayMarks): string {
  const r = "var(--radius-md)";
  if (marks.start && !marks.end) return `${r} 0 0 ${r}`;
  if (marks.end && !marks.start) return `0 ${r} ${r} 0`;
  if (marks.middle || marks.preview) return "0";
  return r;
}

export function dayTextColor(marks: DayMarks): string {
  if (marks.selected) return "var(--text-on-solid-dark)";
  if (marks.outside || marks.disabled) return "var(--text-ter)";
  return "var(--text-pri)";
}
