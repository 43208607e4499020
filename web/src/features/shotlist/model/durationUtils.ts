// Estimated shot durations, as typed (1:30, 90s, 1m 30s, 2 hours) and as shown (1m 30s).

const NUMBER = String.raw`(\d+(?:\.\d+)?)`;
const HOURS = new RegExp(String.raw`${NUMBER}\s*(?:hours|hour|hrs|hr|h)(?![a-z])`);
const MINUTES = new RegExp(String.raw`${NUMBER}\s*(?:minutes|minute|mins|min|m)(?![a-z])`);
const SECONDS = new RegExp(String.raw`${NUMBER}\s*(?:seconds|second|secs|sec|s)(?![a-z])`);

/** Whole seconds, or null when the text names no duration. */
export function parseDuration(text: string): number | null {
  const value = text.trim().toLowerCase();
  if (value === "") return null;
  const clock = /^(\d+):(\d{1,2})$/.exec(value);
  if (clock) return Number(clock[1]) * 60 + Number(clock[2]);
  const longClock = /^(\d+):(\d{1,2}):(\d{1,2})$/.exec(value);
  if (longClock) return Number(longClock[1]) * 3600 + Number(longClock[2]) * 60 + Number(longClock[3]);

  let total = 0;
  let matched = false;
  for (const [pattern, factor] of [
    [HOURS, 3600],
    [MINUTES, 60],
    [SECONDS, 1],
  ] as const) {
    const match = pattern.exec(value);
    if (match) {
      total += Number(match[1]) * factor;
      matched = true;
    }
  }
  if (matched) return Math.round(total);
  const leading = /^\d+(?:\.\d+)?/.exec(value);
  return leading ? Math.round(Number(leading[0])) : null;
}

export function formatSeconds(seconds: number): string {
  if (seconds <= 0) return "0s";
  const hours = Math.floor(seconds / 3600);
  const minutes = Math.floor((seconds % 3600) / 60);
  const rest = seconds % 60;
  const parts: string[] = [];
  if (hours > 0) parts.push(`${hours}h`);
  if (minutes > 0) parts.push(`${minutes}m`);
  if (rest > 0 && hours === 0) parts.push(`${rest}s`);
  return parts.length > 0 ? parts.join(" ") : "0s";
}

export function formatDuration(value: unknown): string {
  if (value === null || value === undefined || value === "") return "";
  if (typeof value === "string") {
    const seconds = parseDuration(value);
    return seconds !== null && seconds > 0 ? formatSeconds(seconds) : value;
  }
  if (typeof value === "number") return formatSeconds(value);
  return String(value);
}
