// The stored JSON of a beat board (the `content` column of its document row).

export interface Beat {
  id: string;
  title: string;
  description: string;
  color: string;
}

export interface BeatBoardContent {
  beats: Beat[];
  customBeatColors: string[];
}

const textOr = (value: unknown) => (typeof value === "string" ? value : "");

/** The usable beats of an untrusted list: objects with a non-empty string id, texts defaulted. */
export function normalizeBeats(input: unknown): Beat[] {
  if (!Array.isArray(input)) return [];
  const beats: Beat[] = [];
  for (const entry of input) {
    if (typeof entry !== "object" || entry === null) continue;
    const record = entry as Record<string, unknown>;
    if (typeof record.id !== "string" || record.id === "") continue;
    beats.push({ id: record.id, title: textOr(record.title), description: textOr(record.description), color: textOr(record.color) });
  }
  return beats;
}

/** A board that has anything worth keeping: more than one beat, or one with text in it. */
export function boardHasContent(beats: readonly Beat[]): boolean {
  if (beats.length > 1) return true;
  const only = beats[0];
  return beats.length === 1 && only !== undefined && (only.title.trim() !== "" || only.description.trim() !== "");
}

/** A random id for a new beat; browsers without random UUIDs get a time-based one. */
export function newBeatId(): string {
  if (typeof crypto !== "undefined" && typeof crypto.randomUUID === "function") return crypto.randomUUID();
  return `beat-${Date.now()}-${Math.random().toString(36).slice(2, 9).padEnd(7, "0")}`;
}
