// The schedule's small presentation helpers: a scene's strip colour and minute texts.

const SCENE_PALETTE = [
  "bg-violet-500",
  "bg-amber-500",
  "bg-rose-500",
  "bg-sky-500",
  "bg-emerald-500",
  "bg-orange-500",
  "bg-pink-500",
  "bg-indigo-500",
  "bg-lime-500",
  "bg-teal-500",
] as const;

/** The same colour for a scene on every screen, from a hash of its id. */
export function sceneColorClass(sceneId: string | null | undefined): string {
  if (!sceneId) return "bg-border";
  let hash = 0;
  for (let i = 0; i < sceneId.length; i++) hash = (Math.imul(hash, 31) + sceneId.charCodeAt(i)) >>> 0;
  return SCENE_PALETTE[hash % SCENE_PALETTE.length] as string;
}

/** "45min", "2h", "1h 30min"; an em dash for nothing. */
export function formatMinutes(minutes: number): string {
  if (!(minutes > 0)) return "—";
  if (minutes < 60) return `${minutes}min`;
  const hours = Math.floor(minutes / 60);
  const rest = minutes % 60;
  return rest === 0 ? `${hours}h` : `${hours}h ${rest}min`;
}

/** Minutes of a clock-style duration on shot cards: "0:01:05" is 2, "2:00" is 2, a started minute counts. */
export function durationTextMinutes(value: unknown): number {
  if (value === null || value === undefined) return 0;
  if (typeof value === "number") return Number.isFinite(value) ? Math.max(0, Math.round(value)) : 0;
  if (typeof value !== "string") return 0;
  const parts = value.split(":").map((part) => Number(part.trim()));
  if (parts.some((part) => Number.isNaN(part))) return 0;
  const [first = 0, second = 0, third = 0] = parts;
  if (parts.length === 3) return first * 60 + second + (third > 0 ? 1 : 0);
  if (parts.length === 2) return first + (second > 0 ? 1 : 0);
  if (parts.length === 1) return first || 0;
  return 0;
}
