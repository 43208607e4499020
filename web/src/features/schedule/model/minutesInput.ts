// What a minutes field accepts: "90", "45m", "1.5h", "2h 15", "1h30m". A bare number is minutes.

const HOURS_AND_MINUTES = /^(\d+(?:\.\d+)?)\s*h(?:\s*(\d+)\s*m?)?$/;
const MINUTES = /^(\d+)\s*m$/;
const PLAIN = /^\d+(?:\.\d+)?$/;

/** Whole minutes of the typed text; 0 for blank text, null when it is no duration. */
export function parseMinutesInput(text: string): number | null {
  const value = text.trim().toLowerCase();
  if (value === "") return 0;
  const hours = HOURS_AND_MINUTES.exec(value);
  if (hours) return Math.round(Number(hours[1]) * 60) + (hours[2] ? Number(hours[2]) : 0);
  const minutes = MINUTES.exec(value);
  if (minutes) return Number(minutes[1]);
  if (PLAIN.test(value)) return Math.max(0, Math.round(Number(value)));
  return null;
}

export const DURATION_PRESETS: readonly { label: string; minutes: number }[] = [
  { label: "5", minutes: 5 },
  { label: "10", minutes: 10 },
  { label: "15", minutes: 15 },
  { label: "20", minutes: 20 },
  { label: "30", minutes: 30 },
  { label: "45", minutes: 45 },
  { label: "1h", minutes: 60 },
  { label: "1.5h", minutes: 90 },
  { label: "2h", minutes: 120 },
];

/** The value after an arrow key: 1 minute a step, 5 with Shift, never below 0. */
export function steppedMinutes(current: number, direction: 1 | -1, shift: boolean): number {
  return Math.max(0, current + direction * (shift ? 5 : 1));
}
