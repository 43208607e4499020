// The row lists that blocks keep in their own configuration (meals, vehicles, walkie channels).
// Rows are addressed by their id, never by their place in the list: an edit that lands after a
// row above it was deleted must still change the row it was typed into.

export interface IdentifiedRow {
  id: string;
}

// A stored row without an id (written by hand or by an older page) gets one from its place, which
// the next write stores, so from then on it is addressed like every other row.
export function configRows<T extends IdentifiedRow>(value: unknown, fallback: readonly T[] = []): T[] {
  if (!Array.isArray(value)) return [...fallback];
  return (value as T[]).map((row, index) => (typeof row?.id === "string" && row.id ? row : { ...row, id: `row-${index + 1}` }));
}

export const withRowChange = <T extends IdentifiedRow>(rows: readonly T[], id: string, change: Partial<T>): T[] =>
  rows.map((row) => (row.id === id ? { ...row, ...change } : row));

export const withoutRow = <T extends IdentifiedRow>(rows: readonly T[], id: string): T[] => rows.filter((row) => row.id !== id);

export const freshRowId = () => crypto.randomUUID();

/** The next "Add channel" number: one more than the rows there are. */
export const nextChannelNumber = (rows: readonly unknown[]) => String(rows.length + 1);

/** "New department", else "New department 2", 3, ... whichever is free first. */
export function newDepartmentName(notes: Readonly<Record<string, string>>): string {
  const base = "New department";
  if (!Object.hasOwn(notes, base)) return base;
  for (let n = 2; ; n += 1) if (!Object.hasOwn(notes, `${base} ${n}`)) return `${base} ${n}`;
}

// Renames one department in place, keeping its place and text. A blank name, the same name, or
// the name of another department changes nothing: two departments cannot share one key, and
// merging would silently drop one of the two texts.
export function renameDepartment(notes: Readonly<Record<string, string>>, from: string, to: string): Record<string, string> | null {
  const name = to.trim();
  if (!name || name === from || Object.hasOwn(notes, name) || !Object.hasOwn(notes, from)) return null;
  return Object.fromEntries(Object.entries(notes).map(([key, text]) => (key === from ? [name, text] : [key, text])));
}
