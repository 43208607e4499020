// Durations and clock texts of the schedule. A shot's duration text is read by the shot list's one
// parser everywhere ("1h 30m" is 90 minutes, "1:30" is one minute thirty and counts as 2).
import { parseDuration } from "@/features/shotlist/model/durationUtils";
import { formatTimeOfDay, type TimeFormat } from "@/lib/time/timeFormat";

export const DEFAULT_CALL_TIME = "07:00";
const MINUTES_PER_DAY = 24 * 60;

/** Whole minutes of a shot's duration text, a started minute counting; 0 when it names none. */
export function durationTextToMinutes(text: string | null | undefined): number {
  if (typeof text !== "string") return 0;
  const seconds = parseDuration(text);
  return seconds !== null && seconds > 0 ? Math.ceil(seconds / 60) : 0;
}

/** Minutes of a number (as given) or of a shot's duration text. */
export function parseScheduleMinutes(value: unknown): number {
  if (value === null || value === undefined) return 0;
  if (typeof value === "number") return value;
  return typeof value === "string" ? durationTextToMinutes(value) : 0;
}

/** "1h 30m", "2h", "45m"; "0m" for nothing. */
export function formatScheduleDuration(minutes: number): string {
  if (!(minutes > 0)) return "0m";
  const hours = Math.floor(minutes / 60);
  const rest = minutes % 60;
  if (hours === 0) return `${rest}m`;
  return rest === 0 ? `${hours}h` : `${hours}h ${rest}m`;
}

/** A time of day in the given format ("24h", otherwise 12-hour); an em dash for no time. */
export function formatClock(time: unknown, format?: TimeFormat | string): string {
  if (time === null || time === undefined || time === "") return "—";
  return formatTimeOfDay(time, format === "24h" ? "24h" : "12h");
}

/** Minutes after midnight of "HH:MM" (a text without a colon is whole hours). */
export function clockMinutes(text: string): number {
  const [hours, minutes] = text.split(":");
  return (Number(hours) || 0) * 60 + (Number(minutes) || 0);
}

/** "HH:MM" of minutes after midnight, wrapping past midnight and before it. */
export function minutesToClock(minutes: number): string {
  const wrapped = ((Math.round(minutes) % MINUTES_PER_DAY) + MINUTES_PER_DAY) % MINUTES_PER_DAY;
  const pad = (n: number) => String(n).padStart(2, "0");
  return `${pad(Math.floor(wrapped / 60))}:${pad(wrapped % 60)}`;
}

export interface ScheduleItem {
  type: string;
  sceneId?: string | null;
  shotId?: string | null;
  durationMinutes?: number | null;
}

export type TimedScheduleItem<T extends ScheduleItem> = T & { _startTime: string; _startMinutes: number; _effectiveDuration: number };

/** Lays items out one after another from the start time; a scene item lasts as long as its shots. */
export function computeScheduleStartTimes<T extends ScheduleItem>(
  items: readonly T[],
  startTime: string | null | undefined,
  shotsByScene: Readonly<Record<string, readonly { id: string; duration?: unknown }[]>> = {},
  shotOverrides: Readonly<Record<string, number>> = {},
  options: { timeFormat?: TimeFormat } = {},
): TimedScheduleItem<T>[] {
  let running = clockMinutes(startTime || DEFAULT_CALL_TIME);
  return items.map((item) => {
    const sceneShots = item.type === "scene" && !item.shotId && item.sceneId ? (shotsByScene[item.sceneId] ?? []) : [];
    const minutes =
      sceneShots.length > 0
        ? sceneShots.reduce((sum, shot) => {
            const override = shotOverrides[shot.id];
            if (typeof override === "number") return sum + override;
            const own = parseScheduleMinutes(shot.duration);
            return sum + (own > 0 ? own : 0);
          }, 0)
        : item.durationMinutes || 0;
    const start = running;
    running += minutes;
    return { ...item, _startTime: formatTimeOfDay(start, options.timeFormat ?? "12h"), _startMinutes: start, _effectiveDuration: minutes };
  });
}
