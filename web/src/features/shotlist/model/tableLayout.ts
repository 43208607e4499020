// A user's stored layout of a table, made safe against the table's current columns.
import { ACTIONS_COLUMN_KEY, type ColumnDefinition, type TableDefinition } from "./tableDefinition";

export interface TableLayout {
  visibleColumns: string[];
  columnWidths: Record<string, number>;
  columnOrder: string[];
}

export interface StoredLayout {
  visibleColumns?: unknown;
  columnWidths?: unknown;
  columnOrder?: unknown;
}

export const findColumn = (definition: TableDefinition, key: string): ColumnDefinition | undefined =>
  definition.columns.find((c) => c.key === key);

export const columnMinWidth = (definition: TableDefinition, key: string) =>
  findColumn(definition, key)?.minWidth ?? definition.custom.minWidth;
export const columnMaxWidth = (definition: TableDefinition, key: string) =>
  findColumn(definition, key)?.maxWidth ?? definition.custom.maxWidth;

export function clampedColumnWidth(definition: TableDefinition, key: string, width: number): number {
  return Math.min(columnMaxWidth(definition, key), Math.max(columnMinWidth(definition, key), width));
}

export function columnWidthFor(definition: TableDefinition, key: string, widths: Readonly<Record<string, number>>): number {
  const stored = widths[key];
  if (stored !== undefined) return clampedColumnWidth(definition, key, stored);
  return findColumn(definition, key)?.defaultWidth ?? definition.custom.defaultWidth;
}

const stringList = (value: unknown): string[] | null =>
  Array.isArray(value) ? value.filter((entry): entry is string => typeof entry === "string") : null;

const plainObject = (value: unknown): Record<string, unknown> | null =>
  typeof value === "object" && value !== null && !Array.isArray(value) ? (value as Record<string, unknown>) : null;

export function defaultTableLayout(definition: TableDefinition): TableLayout {
  return {
    visibleColumns: [...definition.defaultVisible],
    columnWidths: {},
    columnOrder: definition.columns.map((c) => c.key),
  };
}

function normaliseOrder(definition: TableDefinition, stored: string[] | null, known: Set<string>, extraKeys: readonly string[]): string[] {
  const definitionKeys = definition.columns.map((c) => c.key);
  const order = (stored ?? definitionKeys).filter((key) => known.has(key));
  definitionKeys.forEach((key, index) => {
    if (key === ACTIONS_COLUMN_KEY || order.includes(key)) return;
    // Right after the furthest placed column among those the definition puts before it.
    const placedBefore = definitionKeys.slice(0, index).map((before) => order.lastIndexOf(before));
    const insertAt = Math.max(-1, ...placedBefore) + 1;
    order.splice(insertAt, 0, key);
  });
  const unique = [...new Set(order.filter((key) => key !== ACTIONS_COLUMN_KEY))];
  for (const key of extraKeys) if (!unique.includes(key)) unique.push(key);
  return [...unique, ACTIONS_COLUMN_KEY];
}

export function normaliseTableLayout(
  definition: TableDefinition,
  stored: StoredLayout | null,
  extraKeys: readonly string[] = [],
): TableLayout {
  const known = new Set([...definition.columns.map((c) => c.key), ...extraKeys]);
  const columnOrder = normaliseOrder(definition, stringList(stored?.columnOrder), known, extraKeys);
  const visible = (stringList(stored?.visibleColumns) ?? [...definition.defaultVisible]).filter(
    (key) => known.has(key) && key !== ACTIONS_COLUMN_KEY,
  );
  const columnWidths: Record<string, number> = {};
  for (const [key, value] of Object.entries(plainObject(stored?.columnWidths) ?? {})) {
    if (known.has(key) && typeof value === "number" && Number.isFinite(value)) {
      columnWidths[key] = clampedColumnWidth(definition, key, Math.round(value));
    }
  }
  return { visibleColumns: [...new Set(visible), ACTIONS_COLUMN_KEY], columnWidths, columnOrder };
}

/** Hiding a shown column, or showing a hidden one just before the actions column. */
export function toggleColumn(visible: readonly string[], key: string): string[] {
  if (key === ACTIONS_COLUMN_KEY) return [...visible];
  if (visible.includes(key)) return visible.filter((k) => k !== key);
  const withoutActions = visible.filter((k) => k !== ACTIONS_COLUMN_KEY);
  return [...withoutActions, key, ACTIONS_COLUMN_KEY];
}
