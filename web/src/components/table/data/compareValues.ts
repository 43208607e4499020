// The order of cell values when a column is sorted: numbers by size, dates by time, text in the
// locale's order with digits read as numbers, false before true. Missing values are placed by
// the table (always last), not here.

export type SortValue = string | number | boolean | Date | null | undefined;

const collator = new Intl.Collator(undefined, { numeric: true, sensitivity: "base" });

function rank(value: Exclude<SortValue, null | undefined>): number | string {
  if (value instanceof Date) return value.getTime();
  if (typeof value === "boolean") return value ? 1 : 0;
  return value;
}

export function compareValues(a: Exclude<SortValue, null | undefined>, b: Exclude<SortValue, null | undefined>): number {
  const left = rank(a);
  const right = rank(b);
  if (typeof left === "number" && typeof right === "number") return left === right ? 0 : left < right ? -1 : 1;
  return collator.compare(String(left), String(right));
}
