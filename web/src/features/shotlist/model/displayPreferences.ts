// The user's display choices for a project's shot list (card columns, table layout, the views the
// switcher offers, the classic table's columns), read from their preference object with the
// project preset as fallback.
import { SHOTLIST_VIEWS, type ShotlistView } from "./viewMode";

export type TableLayoutMode = "scroll" | "fit";

export interface ShotlistDisplayPrefs {
  cardColumns: number;
  tableLayoutMode: TableLayoutMode;
  enabledViews: string[];
  /** The classic table's columns; none stored means the page's defaults. */
  columnWidths: Record<string, number>;
  visibleColumns?: string[];
  columnOrder?: string[];
}

export const CARD_COLUMN_CHOICES = [1, 2, 3, 4, 5] as const;

// "board" names no view of this page; it stays in the stored list so other readers keep it.
export const DEFAULT_DISPLAY_PREFS: ShotlistDisplayPrefs = Object.freeze({
  cardColumns: 4,
  tableLayoutMode: "scroll",
  enabledViews: ["table", "rows", "cards", "board"],
  columnWidths: {},
}) as ShotlistDisplayPrefs;

const plainObject = (value: unknown): Record<string, unknown> | null =>
  typeof value === "object" && value !== null && !Array.isArray(value) ? (value as Record<string, unknown>) : null;

const cardColumnsOf = (value: unknown) =>
  typeof value === "number" && Number.isInteger(value) && value >= 1 && value <= 5 ? value : undefined;
const layoutModeOf = (value: unknown) => (value === "scroll" || value === "fit" ? value : undefined);
const viewsOf = (value: unknown) =>
  Array.isArray(value) && value.length > 0 && value.every((entry) => typeof entry === "string") ? (value as string[]) : undefined;
const keysOf = (value: unknown) => (Array.isArray(value) ? value.filter((entry): entry is string => typeof entry === "string") : undefined);
const widthsOf = (value: unknown) => {
  const widths = plainObject(value);
  if (!widths) return undefined;
  return Object.fromEntries(
    Object.entries(widths).filter((entry): entry is [string, number] => typeof entry[1] === "number" && Number.isFinite(entry[1])),
  );
};

/** Each field from the user's own entry, else the preset's, else the default. */
export function readDisplayPrefs(preferences: unknown, projectId: string, presetEntry: unknown): ShotlistDisplayPrefs {
  const own = plainObject(plainObject(plainObject(plainObject(preferences)?.byProject)?.[projectId])?.shotlist);
  const preset = plainObject(presetEntry);
  return {
    cardColumns: cardColumnsOf(own?.cardColumns) ?? cardColumnsOf(preset?.cardColumns) ?? DEFAULT_DISPLAY_PREFS.cardColumns,
    tableLayoutMode: layoutModeOf(own?.tableLayoutMode) ?? layoutModeOf(preset?.tableLayoutMode) ?? DEFAULT_DISPLAY_PREFS.tableLayoutMode,
    enabledViews: viewsOf(own?.enabledViews) ?? viewsOf(preset?.enabledViews) ?? [...DEFAULT_DISPLAY_PREFS.enabledViews],
    columnWidths: widthsOf(own?.columnWidths) ?? widthsOf(preset?.columnWidths) ?? {},
    visibleColumns:
      keysOf(own?.visibleColumns) ?? keysOf(own?.visibleCols) ?? keysOf(preset?.visibleColumns) ?? keysOf(preset?.visibleCols),
    columnOrder: keysOf(own?.columnOrder) ?? keysOf(preset?.columnOrder),
  };
}

/** The patch that writes display choices into the project's entry and nothing else. */
export const displayPrefsPatch = (projectId: string, partial: Record<string, unknown>) => ({
  byProject: { [projectId]: { shotlist: partial } },
});

export const clampCardColumns = (value: number) => Math.min(5, Math.max(1, Math.round(Number.isFinite(value) ? value : 4)));

/** The views the switcher offers: the enabled ones in the page's order, all three when none is. */
export function offeredViews(enabledViews: readonly string[]): ShotlistView[] {
  const offered = SHOTLIST_VIEWS.map((entry) => entry.value).filter((view) => enabledViews.includes(view));
  return offered.length > 0 ? offered : SHOTLIST_VIEWS.map((entry) => entry.value);
}

/** Switches one view on or off, keeping the page's order; the last offered view stays on. */
export function toggleView(enabledViews: readonly string[], view: ShotlistView, on: boolean): string[] {
  const offered = offeredViews(enabledViews);
  if (!on && offered.length === 1 && offered[0] === view) return [...enabledViews];
  const next = new Set(offered);
  if (on) next.add(view);
  else next.delete(view);
  const others = enabledViews.filter((entry) => !SHOTLIST_VIEWS.some((known) => known.value === entry));
  return [...SHOTLIST_VIEWS.map((entry) => entry.value).filter((entry) => next.has(entry)), ...others];
}

/** The view to draw: the chosen one while it is offered, else the first offered. */
export function shownView(chosen: ShotlistView, enabledViews: readonly string[]): ShotlistView {
  const offered = offeredViews(enabledViews);
  return offered.includes(chosen) ? chosen : (offered[0] as ShotlistView);
}
