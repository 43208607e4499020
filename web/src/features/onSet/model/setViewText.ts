// The set view's small texts: shot titles, timers and block lengths.

const pad = (n: number) => String(n).padStart(2, "0");

/** A running shot's time: "h:mm:ss" from an hour on, "m:ss" below. */
export function formatElapsed(seconds: number): string {
  const whole = Math.max(0, Math.floor(seconds));
  const hours = Math.floor(whole / 3600);
  const minutes = Math.floor((whole % 3600) / 60);
  const rest = whole % 60;
  return hours > 0 ? `${hours}:${pad(minutes)}:${pad(rest)}` : `${minutes}:${pad(rest)}`;
}

/** How long a completed shot took: "<minutes>:<ss>", the minutes not capped at 59. */
export function formatTaken(startedAt: string | null, completedAt: string | null): string | null {
  if (!startedAt || !completedAt) return null;
  const ms = Date.parse(completedAt) - Date.parse(startedAt);
  if (!Number.isFinite(ms)) return null;
  const whole = Math.max(0, Math.floor(ms / 1000));
  return `${Math.floor(whole / 60)}:${pad(whole % 60)}`;
}

/** Seconds since a start, never below 0. */
export function secondsSince(startedAt: string | null, nowMs: number): number {
  if (!startedAt) return 0;
  const start = Date.parse(startedAt);
  return Number.isFinite(start) ? Math.max(0, Math.floor((nowMs - start) / 1000)) : 0;
}

/** "Shot <number>", or "Shot <k>" with k the shot's 1-based place among the day's shots. */
export function shotTitle(shotNumber: string | null | undefined, place: number): string {
  const number = (shotNumber ?? "").trim();
  return `Shot ${number || place}`;
}

export function blockLengthText(minutes: number): string {
  return minutes > 0 ? `${minutes} min` : "Break";
}
