// The production progress figures: shot completion, scene readiness, the countdown with its
// readiness signals, the daily efficiency trend and per-scene velocity.
import { differenceInCalendarDays, isValid, parseISO } from "date-fns";

/** A whole percentage of a part; 0 of nothing. */
export const percentOf = (part: number, whole: number) => (whole > 0 ? Math.round((part / whole) * 100) : 0);
const isCompletedShot = (status: string | null | undefined) => status === "completed" || status === "done";

export interface ShotCompletionResult {
  total_shots: number;
  completed_shots: number;
  completion_percent: number;
}

export function shotCompletionFigures(result: ShotCompletionResult | null | undefined) {
  if (!result || !result.total_shots) return null;
  const total = Number(result.total_shots);
  const completed = Number(result.completed_shots) || 0;
  return { total, completed, percent: Math.round(Number(result.completion_percent) || 0), remaining: Math.max(0, total - completed) };
}

export interface SceneReadinessRow {
  scene_number: string | null;
  heading: string | null;
  shot_count: number;
  has_duration: boolean;
  is_ready: boolean;
}

export function readinessSummary(rows: readonly SceneReadinessRow[]) {
  const ready = rows.filter((row) => row.is_ready).length;
  return { ready, total: rows.length, percent: percentOf(ready, rows.length) };
}

export type BarTone = "success" | "warning" | "destructive";

/** Readiness bar: all ready is green, more than half amber, the rest red. */
export const readinessTone = (percent: number): BarTone => (percent >= 100 ? "success" : percent > 50 ? "warning" : "destructive");

/** A countdown signal's bar: complete is green, half or more amber, below half red. */
export const signalTone = (value: number): BarTone => (value >= 100 ? "success" : value >= 50 ? "warning" : "destructive");

export function readinessReasons(row: SceneReadinessRow): string[] {
  const reasons: string[] = [];
  if (!row.has_duration) reasons.push("No shot durations set");
  if (row.shot_count === 0) reasons.push("No shots added");
  return reasons;
}

export interface ReadinessSignal {
  label: string;
  value: number;
  total: number;
  completed: number;
}

export interface CountdownLists {
  shots: readonly { status?: string | null }[];
  crew: readonly { status?: string | null }[];
  equipment: readonly { status?: string | null }[];
  callsheets: readonly CallsheetContent[];
}

export interface CallsheetContent {
  shoot_day_id: string | null;
  general_call_time: string | null;
  location_name: string | null;
  address: string | null;
}

const filled = (text: string | null | undefined) => typeof text === "string" && text.trim() !== "";

/** A call sheet counts as prepared once it is tied to a shoot day or holds a call time or place. */
export const callsheetHasContent = (sheet: CallsheetContent) =>
  sheet.shoot_day_id !== null || filled(sheet.general_call_time) || filled(sheet.location_name) || filled(sheet.address);

function signal(label: string, total: number, completed: number): ReadinessSignal {
  return { label, total, completed, value: percentOf(completed, total) };
}

export function readinessSignals(lists: CountdownLists): ReadinessSignal[] {
  const signals: ReadinessSignal[] = [];
  if (lists.shots.length) signals.push(signal("Shots", lists.shots.length, lists.shots.filter((s) => isCompletedShot(s.status)).length));
  if (lists.crew.length) signals.push(signal("Crew", lists.crew.length, lists.crew.filter((c) => c.status === "confirmed").length));
  if (lists.equipment.length) {
    const ready = lists.equipment.filter((e) => e.status === "confirmed" || e.status === "ready").length;
    signals.push(signal("Gear", lists.equipment.length, ready));
  }
  if (lists.callsheets.length) {
    signals.push(signal("Callsheets", lists.callsheets.length, lists.callsheets.filter(callsheetHasContent).length));
  }
  return signals;
}

export const overallReadiness = (signals: readonly ReadinessSignal[]) =>
  signals.length ? Math.round(signals.reduce((sum, s) => sum + s.value, 0) / signals.length) : 0;

/** Calendar days from today (local) to the start date: 1 on the eve, 0 on the day, negative after. */
export function daysUntilStart(startDate: string | null | undefined, now: Date): number | null {
  if (!startDate) return null;
  const start = parseISO(startDate.slice(0, 10));
  return isValid(start) ? differenceInCalendarDays(start, now) : null;
}

export const isInProduction = (daysUntil: number) => daysUntil <= 0;

export interface ShotTiming {
  shotId: string;
  startedAt: string;
  completedAt: string;
  durationMs: number;
}

export interface TrendRow {
  day: string;
  completed_count: number;
}

export interface TrendPoint {
  label: string;
  shots: number;
  avgMinutes: number | null;
}

const mean = (values: readonly number[]) => values.reduce((sum, v) => sum + v, 0) / values.length;

export function meanDurationMs(timings: readonly ShotTiming[]): number | null {
  return timings.length ? mean(timings.map((t) => t.durationMs)) : null;
}

export function efficiencyPoints(trend: readonly TrendRow[], timings: readonly ShotTiming[]): TrendPoint[] {
  const byDay = new Map<string, number[]>();
  for (const timing of timings) {
    const key = timing.completedAt.slice(0, 10);
    byDay.set(key, [...(byDay.get(key) ?? []), timing.durationMs]);
  }
  return trend.map((row) => {
    const durations = byDay.get(row.day);
    return {
      label: row.day.slice(5),
      shots: Number(row.completed_count) || 0,
      avgMinutes: durations ? Math.round((mean(durations) / 60_000) * 10) / 10 : null,
    };
  });
}

export const averageShotsPerDay = (trend: readonly TrendRow[]) =>
  trend.length ? Math.round(trend.reduce((sum, row) => sum + (Number(row.completed_count) || 0), 0) / trend.length) : 0;

export function formatShotDuration(ms: number): string {
  const minutes = Math.floor(ms / 60_000);
  const seconds = Math.floor((ms % 60_000) / 1_000);
  return minutes > 0 ? `${minutes}m ${seconds}s` : `${seconds}s`;
}

export interface VelocityRow {
  scene_number: string | null;
  shots_completed: number;
  shots_total: number;
  velocity: number;
}

export const averageVelocity = (rows: readonly VelocityRow[]) =>
  rows.length ? (rows.reduce((sum, row) => sum + (Number(row.velocity) || 0), 0) / rows.length).toFixed(1) : "0.0";

export const velocityBars = (rows: readonly VelocityRow[]) =>
  rows.map((row) => ({
    label: `Sc ${row.scene_number ?? ""}`.trim(),
    completed: row.shots_completed,
    remaining: Math.max(0, row.shots_total - row.shots_completed),
  }));

export const timingsFromRows = (
  rows: readonly { shot_id: string; started_at: string | null; completed_at: string | null }[],
): ShotTiming[] =>
  rows.flatMap((row) => {
    if (!row.started_at || !row.completed_at) return [];
    const durationMs = Date.parse(row.completed_at) - Date.parse(row.started_at);
    return Number.isFinite(durationMs)
      ? [{ shotId: row.shot_id, startedAt: row.started_at, completedAt: row.completed_at, durationMs }]
      : [];
  });
