// The classic table's columns: which show, in what order and how wide. Kept per user and project
// with the other shot list preferences; custom-field columns are "cf_" and the field's id.
import { customColumnKey } from "./customFields";
import { SHOT_FIELD_COLUMNS, type ShotFieldColumn } from "./shotFieldColumns";

export const SHOT_TOOLBAR_COLUMNS: readonly ShotFieldColumn[] = [
  { key: "shot", label: "Shot ID" },
  ...SHOT_FIELD_COLUMNS,
  { key: "image", label: "Image" },
  { key: "actions", label: "Actions" },
];

export const CLASSIC_DEFAULT_VISIBLE: readonly string[] = [
  "shot",
  "status",
  "description",
  "type",
  "angle",
  "move",
  "cast",
  "duration",
  "camera",
  "lens",
  "notes",
  "image",
  "actions",
];

export const CLASSIC_DEFAULT_ORDER: readonly string[] = SHOT_TOOLBAR_COLUMNS.map((column) => column.key);

export const CLASSIC_MIN_STORED_WIDTH = 80;

/** Hiding these two needs a word on where to get them back. */
export const COLUMNS_WITH_HIDE_NOTICE: ReadonlySet<string> = new Set(["image", "actions"]);
export const COLUMN_HIDDEN_NOTICE = "Column hidden. Re-enable it in the Columns manager.";

export interface ClassicColumnState {
  columnWidths: Record<string, number>;
  visibleColumns: string[];
  columnOrder: string[];
}

export const defaultClassicColumns = (): ClassicColumnState => ({
  columnWidths: {},
  visibleColumns: [...CLASSIC_DEFAULT_VISIBLE],
  columnOrder: [...CLASSIC_DEFAULT_ORDER],
});

// The schedule's "day" column once lived in the same stored lists; it is no column here.
const withoutDay = (keys: readonly string[]) => keys.filter((key) => key !== "day");

/** The stored lists as the page applies them: without "day", the defaults where none is stored. */
export function appliedClassicColumns(stored: Partial<ClassicColumnState>): ClassicColumnState {
  return {
    columnWidths: { ...(stored.columnWidths ?? {}) },
    visibleColumns: stored.visibleColumns ? withoutDay(stored.visibleColumns) : [...CLASSIC_DEFAULT_VISIBLE],
    columnOrder: stored.columnOrder ? withoutDay(stored.columnOrder) : [...CLASSIC_DEFAULT_ORDER],
  };
}

/**
 * Every built-in column missing from the order goes back before the first column that follows it
 * in the default order (at the end when none does); every custom field not in the order yet goes
 * before "actions" and is shown. Returns the same state when nothing changes.
 */
export function reconcileClassicColumns(state: ClassicColumnState, fieldIds: readonly string[]): ClassicColumnState {
  const order = [...state.columnOrder];
  const visible = [...state.visibleColumns];
  let changed = false;
  CLASSIC_DEFAULT_ORDER.forEach((key, index) => {
    if (order.includes(key)) return;
    const follower = CLASSIC_DEFAULT_ORDER.slice(index + 1).find((next) => order.includes(next));
    order.splice(follower === undefined ? order.length : order.indexOf(follower), 0, key);
    changed = true;
  });
  for (const id of fieldIds) {
    const key = customColumnKey(id);
    if (order.includes(key)) continue;
    const actions = order.indexOf("actions");
    order.splice(actions === -1 ? order.length : actions, 0, key);
    if (!visible.includes(key)) visible.push(key);
    changed = true;
  }
  return changed ? { ...state, columnOrder: order, visibleColumns: visible } : state;
}

export const withColumnWidth = (state: ClassicColumnState, key: string, width: number): ClassicColumnState => ({
  ...state,
  columnWidths: { ...state.columnWidths, [key]: Math.max(CLASSIC_MIN_STORED_WIDTH, Math.round(width)) },
});

export function withoutColumnWidth(state: ClassicColumnState, key: string): ClassicColumnState {
  const { [key]: _removed, ...columnWidths } = state.columnWidths;
  return { ...state, columnWidths };
}

export const withColumnHidden = (state: ClassicColumnState, key: string): ClassicColumnState => ({
  ...state,
  visibleColumns: state.visibleColumns.filter((entry) => entry !== key),
});

export const withColumnShown = (state: ClassicColumnState, key: string): ClassicColumnState =>
  state.visibleColumns.includes(key) ? state : { ...state, visibleColumns: [...state.visibleColumns, key] };

export const withoutColumn = (state: ClassicColumnState, key: string): ClassicColumnState => ({
  columnWidths: withoutColumnWidth(state, key).columnWidths,
  visibleColumns: state.visibleColumns.filter((entry) => entry !== key),
  columnOrder: state.columnOrder.filter((entry) => entry !== key),
});

export const sameClassicColumns = (a: ClassicColumnState, b: ClassicColumnState) => JSON.stringify(a) === JSON.stringify(b);

/** The classic table's drawn columns after its drag and check box columns: shot and description first. */
export function classicBodyColumns(state: ClassicColumnState): { pinned: string[]; rest: string[] } {
  const shown = state.columnOrder.filter((key) => state.visibleColumns.includes(key) && key !== "actions");
  const pinned = ["shot", "description"].filter((key) => shown.includes(key));
  return { pinned, rest: shown.filter((key) => !pinned.includes(key)) };
}

export function classicColumnWidth(state: ClassicColumnState, key: string): { width: number; minWidth: number } {
  const fallback = key === "shot" ? 72 : key === "status" ? 60 : 120;
  const minWidth = key === "shot" ? 60 : key === "status" ? 50 : key === "actions" ? 40 : 80;
  return { width: state.columnWidths[key] ?? fallback, minWidth };
}
