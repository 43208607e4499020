// How number and date cells write their values. `locale` is the user's (the browser's) unless a
// caller names one.

export type NumberFormat = "integer" | "currency" | "weight" | "power" | "duration" | "decimal";

export interface NumberFormatOptions {
  format?: NumberFormat | (string & {});
  unit?: string;
  currencySymbol?: string;
  decimals?: number;
  locale?: string;
}

// Building a formatter costs far more than using one, and a table formats thousands of values.
const formatters = new Map<string, Intl.NumberFormat | Intl.DateTimeFormat>();

function cachedFormatter<F extends Intl.NumberFormat | Intl.DateTimeFormat>(key: string, create: () => F): F {
  let formatter = formatters.get(key) as F | undefined;
  if (!formatter) {
    formatter = create();
    formatters.set(key, formatter);
  }
  return formatter;
}

function grouped(value: number, minimumFractionDigits: number, maximumFractionDigits: number, locale: string | undefined): string {
  const key = `number|${locale ?? ""}|${minimumFractionDigits}|${maximumFractionDigits}`;
  return cachedFormatter(key, () => new Intl.NumberFormat(locale, { minimumFractionDigits, maximumFractionDigits })).format(value);
}

const DATE_OPTIONS: Intl.DateTimeFormatOptions = { month: "short", day: "numeric", year: "numeric" };
const DATETIME_OPTIONS: Intl.DateTimeFormatOptions = { ...DATE_OPTIONS, hour: "2-digit", minute: "2-digit" };

function dateText(date: Date, withTime: boolean, locale: string | undefined): string {
  const key = `${withTime ? "datetime" : "date"}|${locale ?? ""}`;
  return cachedFormatter(key, () => new Intl.DateTimeFormat(locale, withTime ? DATETIME_OPTIONS : DATE_OPTIONS)).format(date);
}

export function formatCellNumber(
  value: number,
  { format = "decimal", unit, currencySymbol = "$", decimals, locale }: NumberFormatOptions = {},
): string {
  switch (format) {
    case "integer":
      return grouped(value, 0, 0, locale);
    case "currency":
      return `${currencySymbol}${grouped(value, decimals ?? 2, decimals ?? 2, locale)}`;
    case "weight":
      return `${grouped(value, 0, decimals ?? 1, locale)} ${unit ?? "kg"}`;
    case "power":
      return `${grouped(value, 0, decimals ?? 1, locale)} ${unit ?? "kW"}`;
    case "duration":
      return `${grouped(value, 0, 0, locale)} ${unit ?? "h"}`;
    default:
      return grouped(value, decimals ?? 0, decimals ?? 2, locale);
  }
}

export type DateFormat = "date" | "iso" | "datetime" | "relative";

const MINUTE_MS = 60_000;
const HOUR_MS = 60 * MINUTE_MS;
const DAY_MS = 24 * HOUR_MS;

export function parseCellDate(value: Date | string): Date {
  return value instanceof Date ? value : new Date(value);
}

function plainDate(date: Date, locale: string | undefined): string {
  return dateText(date, false, locale);
}

function relative(date: Date, now: number, locale: string | undefined): string {
  const difference = now - date.getTime();
  const distance = Math.abs(difference);
  if (distance < MINUTE_MS) return "just now";
  const past = difference > 0;
  const unit =
    distance < HOUR_MS
      ? { ms: MINUTE_MS, letter: "m" }
      : distance < DAY_MS
        ? { ms: HOUR_MS, letter: "h" }
        : distance < 7 * DAY_MS
          ? { ms: DAY_MS, letter: "d" }
          : null;
  if (!unit) return plainDate(date, locale);
  const count = Math.round(distance / unit.ms);
  return past ? `${count}${unit.letter} ago` : `in ${count}${unit.letter}`;
}

/** The text of a date cell; a value that is no date is shown as it came. */
export function formatCellDate(
  value: Date | string,
  format: DateFormat | (string & {}) = "date",
  now = Date.now(),
  locale?: string,
): string {
  const date = parseCellDate(value);
  if (Number.isNaN(date.getTime())) return String(value);
  switch (format) {
    case "iso":
      return date.toISOString().slice(0, 10);
    case "datetime":
      return dateText(date, true, locale);
    case "relative":
      return relative(date, now, locale);
    default:
      return plainDate(date, locale);
  }
}
