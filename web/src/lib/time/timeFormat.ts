// Times of day as minutes after midnight (0 to 1439), shown in the user's or the project's
// 12- or 24-hour format.

export type TimeFormat = "12h" | "24h";
export const DEFAULT_TIME_FORMAT: TimeFormat = "24h";

const MINUTES_PER_DAY = 1440;
const CLOCK_TEXT = /^(\d{1,2}):(\d{2})(?::\d{2}(?:\.\d+)?)?$/;

export function normalizeTimeFormat(value: unknown): TimeFormat {
  return value === "12h" ? "12h" : "24h";
}

export function resolveTimeFormat(projectValue: unknown, userValue: unknown): TimeFormat {
  if (projectValue === "12h" || projectValue === "24h") return projectValue;
  if (userValue === "12h" || userValue === "24h") return userValue;
  return DEFAULT_TIME_FORMAT;
}

function minutesOfDate(date: Date): number | null {
  return Number.isNaN(date.getTime()) ? null : date.getHours() * 60 + date.getMinutes();
}

export function minutesOfValue(value: unknown): number | null {
  if (value === null || value === undefined || value === "") return null;
  if (typeof value === "number") {
    if (!Number.isFinite(value)) return null;
    return ((Math.round(value) % MINUTES_PER_DAY) + MINUTES_PER_DAY) % MINUTES_PER_DAY;
  }
  if (value instanceof Date) return minutesOfDate(value);
  if (typeof value !== "string") return null;
  const text = value.trim();
  const clock = CLOCK_TEXT.exec(text);
  if (clock) {
    const hours = Number(clock[1]);
    const minutes = Number(clock[2]);
    return hours > 23 || minutes > 59 ? null : hours * 60 + minutes;
  }
  return minutesOfDate(new Date(text));
}

const twoDigits = (n: number) => String(n).padStart(2, "0");

export function formatTimeOfDay(value: unknown, format: TimeFormat): string {
  const minutes = minutesOfValue(value);
  if (minutes === null) return typeof value === "string" ? value : "";
  const hour = Math.floor(minutes / 60);
  const minute = twoDigits(minutes % 60);
  if (format === "24h") return `${twoDigits(hour)}:${minute}`;
  const shownHour = hour % 12 === 0 ? 12 : hour % 12;
  return `${shownHour}:${minute} ${hour < 12 ? "am" : "pm"}`;
}

export function timeFormatOptions(format: TimeFormat): Intl.DateTimeFormatOptions {
  return format === "12h" ? { hour: "numeric", minute: "2-digit", hour12: true } : { hour: "2-digit", minute: "2-digit", hour12: false };
}

const TYPED_TIME = /^(?:(\d{1,2})(?:[:.](\d{1,2}))?|(\d{3,4}))\s*(?:([ap])m?)?$/;

// Typed text ("930p", "7.5", "12a", "14:05") as "HH:MM", or null when it is no time.
export function parseTypedTime(text: string): string | null {
  const typed = text.toLowerCase().trim();
  if (typed === "") return null;
  const match = TYPED_TIME.exec(typed);
  if (!match) return null;
  const [, hourText, minuteText, compact, suffix] = match;
  let hour = compact ? Number(compact.slice(0, -2)) : Number(hourText);
  const minute = compact ? Number(compact.slice(-2)) : Number(minuteText ?? "0");
  if (minute > 59) return null;
  if (suffix) {
    if (hour < 1 || hour > 12) return null;
    if (suffix === "p" && hour < 12) hour += 12;
    if (suffix === "a" && hour === 12) hour = 0;
  } else if (hour > 23) {
    return null;
  }
  return `${twoDigits(hour)}:${twoDigits(minute)}`;
}
