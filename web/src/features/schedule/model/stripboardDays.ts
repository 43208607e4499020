// Which day the stripboard opens on, and what a day's rail row says about it.
import { countShotsInScenes, shotMinutes } from "./dayTimeline";

const ISO_DATE = /^(\d{4})-(\d{2})-(\d{2})$/;

/** A `yyyy-mm-dd` text as local midnight, or null when it is not a date. */
export function localDay(text: string): Date | null {
  const match = ISO_DATE.exec(text);
  if (!match) return null;
  const [, year, month, day] = match.map(Number) as [number, number, number, number];
  const date = new Date(year, month - 1, day);
  return Number.isNaN(date.getTime()) ? null : date;
}

/**
 * The day named by the URL when it exists; otherwise the earliest day from today on, or the latest
 * one when every day lies in the past; null without days.
 */
export function resolveSelectedDay(days: readonly { id: string; date: string }[], requested: string | null, now: Date): string | null {
  if (requested && days.some((day) => day.id === requested)) return requested;
  const today = new Date(now.getFullYear(), now.getMonth(), now.getDate()).getTime();
  const dated = days
    .map((day) => ({ id: day.id, at: localDay(day.date)?.getTime() ?? null }))
    .filter((day): day is { id: string; at: number } => day.at !== null)
    .sort((a, b) => a.at - b.at);
  const upcoming = dated.find((day) => day.at >= today) ?? dated.at(-1);
  return upcoming?.id ?? null;
}

export type DayReadiness = "ready" | "partial" | "empty";

export const READINESS_TEXT: Record<DayReadiness, string> = {
  ready: "Scenes, crew, and call time set",
  partial: "In progress: missing scenes, crew, or call",
  empty: "Empty",
};

export function dayReadiness(input: { strips: number; generalCall: string | null | undefined; rosterEntries: number }): DayReadiness {
  const held = [input.strips > 0, !!input.generalCall, input.rosterEntries > 0].filter(Boolean).length;
  if (held === 3) return "ready";
  return held > 0 ? "partial" : "empty";
}

interface RailShot {
  id: string;
  shotlist_scene_id: string | null;
  duration?: string | number | null;
}

/** Shot minutes of a day: each strip counts its shots on the day, or its own length when it has none. */
export function dayShootMinutes(input: {
  strips: readonly { scene_id: string; duration_override: number | null }[];
  dayShots: readonly RailShot[];
  dayRows: readonly { shot_id: string; duration_override: number | null }[];
}): number {
  const overrides = new Map(input.dayRows.map((row) => [row.shot_id, row.duration_override]));
  return input.strips.reduce((sum, strip) => {
    const shots = input.dayShots.filter((shot) => shot.shotlist_scene_id === strip.scene_id);
    if (shots.length === 0) return sum + Math.max(0, strip.duration_override ?? 0);
    return sum + shots.reduce((minutes, shot) => minutes + shotMinutes(shot, overrides.get(shot.id)), 0);
  }, 0);
}

export function dayShotCount(strips: readonly { scene_id: string }[], dayShots: readonly RailShot[]): number {
  return countShotsInScenes(dayShots, new Set(strips.map((strip) => strip.scene_id)));
}

const escapeRegExp = (text: string) => text.replace(/[.*+?^${}()|[\]\\]/g, "\\$&");

/** The label without a leading "Day <n>" and its separators; empty when nothing else remains. */
export function railLabel(label: string | null | undefined, dayNumber: number): string {
  const text = (label ?? "").trim();
  const lead = new RegExp(`^day\\s*${escapeRegExp(String(dayNumber))}\\b[\\s\\u2014\\u2013\\-:\\u00b7|]*`, "i");
  return text.replace(lead, "").trim();
}

/** The date as short weekday, month and day in the browser's locale; the raw text when not a date. */
// One formatter for every row: building one per call showed in the time a long shoot's rail
// takes to draw.
const DAY_DATE = new Intl.DateTimeFormat(undefined, { weekday: "short", month: "short", day: "numeric" });

export function formatDayDate(text: string): string {
  const date = localDay(text);
  return date ? DAY_DATE.format(date) : text;
}

/** What the day popover writes: only the fields that changed. */
export function dayEditChanges(
  day: { date: string; label: string | null; general_call_time: string | null },
  form: { date: string; label: string; call: string },
): Record<string, string | null> {
  const changes: Record<string, string | null> = {};
  if (form.date && form.date !== day.date) changes.date = form.date;
  const label = form.label.trim() || null;
  if ((label ?? "") !== (day.label ?? "")) changes.label = label;
  const call = form.call.trim() || null;
  if ((call ?? "") !== (day.general_call_time ?? "").slice(0, 5)) changes.general_call_time = call;
  return changes;
}
