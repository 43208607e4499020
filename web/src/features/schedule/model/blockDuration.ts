// The block dialog's duration text: "45", "2h", "1h30" and what it reads back as minutes.

const HOURS = /^(\d+(?:\.\d+)?)\s*h\s*(?:(\d+)\s*m?)?$/;
const MINUTES = /^(\d+)\s*m$/;

/** Minutes of a duration text; null when it is not one. Empty reads as 0. */
export function readBlockDuration(text: string): number | null {
  const value = text.trim().toLowerCase();
  if (value === "") return 0;
  const hours = HOURS.exec(value);
  if (hours) return Math.round(Number(hours[1]) * 60) + Number(hours[2] ?? 0);
  const minutes = MINUTES.exec(value);
  if (minutes) return Number(minutes[1]);
  if (!/^[-+]?\d*\.?\d+$/.test(value)) return null;
  return Math.max(0, Math.round(Number(value)));
}

export function writeBlockDuration(minutes: number): string {
  if (!Number.isFinite(minutes) || minutes <= 0) return "0";
  if (minutes < 60) return String(minutes);
  const hours = Math.floor(minutes / 60);
  const rest = minutes % 60;
  return rest === 0 ? `${hours}h` : `${hours}h${rest}`;
}
