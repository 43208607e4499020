// Reading the search function's answer: members may be missing, embedded records may come as an
// object or as a list, and any field may be absent.

export type SearchRow = Readonly<Record<string, unknown>>;
export type SearchAnswer = Readonly<Record<string, unknown>>;

function isRow(value: unknown): value is SearchRow {
  return typeof value === "object" && value !== null && !Array.isArray(value);
}

export function rowsOf(answer: SearchAnswer, member: string): SearchRow[] {
  const value = answer[member];
  if (Array.isArray(value)) return value.filter(isRow);
  return isRow(value) ? [value] : [];
}

export function embedded(row: SearchRow, member: string): SearchRow | null {
  const value = row[member];
  if (Array.isArray(value)) return isRow(value[0]) ? value[0] : null;
  return isRow(value) ? value : null;
}

/** The field as trimmed text; numbers are written out, anything else is empty. */
export function text(row: SearchRow | null, field: string): string {
  const value = row?.[field];
  if (typeof value === "string") return value.trim();
  if (typeof value === "number" && Number.isFinite(value)) return String(value);
  return "";
}

export function numberOf(row: SearchRow | null, field: string): number | null {
  const value = row?.[field];
  return typeof value === "number" && Number.isFinite(value) ? value : null;
}
