// Clock texts of call sheets. Stored times come as "HH:MM", "H:MM" or "HH:MM:SS"; they are
// compared as minutes after midnight, never as text ("9:00" is before "10:00").
import { minutesOfValue } from "@/lib/time/timeFormat";

/** "HH:MM" of a stored time: its first five characters; a shorter text as it is; none for none. */
export function cutClockTime(value: string | null | undefined): string | null {
  if (!value) return null;
  return value.length >= 5 ? value.slice(0, 5) : value;
}

/** Minutes after midnight of a clock text, or null when it names no time. */
export function clockTextMinutes(value: string | null | undefined): number | null {
  if (!value) return null;
  return minutesOfValue(value.trim());
}

/** The earliest of some clock texts by the clock, as given; null when none names a time. */
export function earliestClock(values: readonly (string | null | undefined)[]): string | null {
  let best: { text: string; minutes: number } | null = null;
  for (const text of values) {
    const minutes = clockTextMinutes(text);
    if (text && minutes !== null && (best === null || minutes < best.minutes)) best = { text, minutes };
  }
  return best?.text ?? null;
}
