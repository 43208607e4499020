// The time picker's wheels: where an "HH:MM" value puts them, what they write, and the hour
// wheel's labels in either clock.
import { formatTimeOfDay, type TimeFormat } from "@/lib/time/timeFormat";

const DEFAULT_POSITION = { hour: 7, minute: 0 };

const wholeNumber = (text: string) => {
  const number = Number.parseInt(text, 10);
  return Number.isNaN(number) ? 0 : number;
};
const clamp = (value: number, max: number) => Math.min(max, Math.max(0, value));

/** Empty or colon-less values start at 07:00; out-of-range parts stop at the clock's ends. */
export function wheelPositionOf(value: string | null | undefined): { hour: number; minute: number } {
  if (!value || !value.includes(":")) return { ...DEFAULT_POSITION };
  const colon = value.indexOf(":");
  return { hour: clamp(wholeNumber(value.slice(0, colon)), 23), minute: clamp(wholeNumber(value.slice(colon + 1)), 59) };
}

const twoDigits = (value: number) => String(value).padStart(2, "0");

export const wheelTime = (hour: number, minute: number) => `${twoDigits(hour)}:${twoDigits(minute)}`;

/** "00" … "23", or in the 12-hour clock the full hour without its minutes ("12 am", "1 pm"). */
export const hourWheelLabel = (hour: number, format: TimeFormat) =>
  format === "24h" ? twoDigits(hour) : formatTimeOfDay(hour * 60, format).replace(":00", "");

export const minuteWheelLabel = (minute: number) => twoDigits(minute);
