// What a timestamp field of a server answer says: missing (the answer did not carry it), never
// (null), unreadable (not a date) or a date.
export type TimestampReading = { kind: "unknown" } | { kind: "never" } | { kind: "unreadable"; raw: string } | { kind: "date"; date: Date };

export function readTimestamp(value: unknown): TimestampReading {
  if (value === undefined) return { kind: "unknown" };
  if (value === null) return { kind: "never" };
  const date = typeof value === "string" || typeof value === "number" ? new Date(value) : null;
  if (!date || Number.isNaN(date.getTime())) return { kind: "unreadable", raw: String(value) };
  return { kind: "date", date };
}
