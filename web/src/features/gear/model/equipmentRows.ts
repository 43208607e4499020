// The cached gear list kept up to date from single rows (a stored insert, a live change), in the
// order the list is read in: department, then creation time.
import type { EquipmentItem } from "./equipment";

// Missing departments come last, as the backend's ascending order puts them.
function before(a: EquipmentItem, b: EquipmentItem): boolean {
  if (a.category !== b.category) {
    if (a.category == null) return false;
    if (b.category == null) return true;
    return a.category < b.category;
  }
  return (a.created_at ?? "") < (b.created_at ?? "");
}

/** The list with `row` in place of the item of the same id, or added at its place in the order. */
export function withEquipmentRow(rows: readonly EquipmentItem[], row: EquipmentItem): EquipmentItem[] {
  const at = rows.findIndex((entry) => entry.id === row.id);
  if (at >= 0) return rows.map((entry, index) => (index === at ? row : entry));
  const next = rows.findIndex((entry) => before(row, entry));
  const index = next < 0 ? rows.length : next;
  return [...rows.slice(0, index), row, ...rows.slice(index)];
}

export function withoutEquipmentRows(rows: readonly EquipmentItem[], ids: readonly string[]): EquipmentItem[] {
  const gone = new Set(ids);
  return rows.filter((row) => !gone.has(row.id));
}
