// Row selection as the user makes it: a click picks one row, Ctrl or Cmd adds or removes one,
// Shift adds the run of rows from the last picked one.

export interface RowSelection {
  selected: ReadonlySet<string>;
  /** Where the next Shift range starts: the row picked last without Shift. */
  anchor: string | null;
}

export const EMPTY_SELECTION: RowSelection = { selected: new Set(), anchor: null };

export interface SelectGesture {
  shift?: boolean;
  toggle?: boolean;
}

export function selectRow(
  state: RowSelection,
  orderedIds: readonly string[],
  id: string,
  { shift = false, toggle = false }: SelectGesture = {},
): RowSelection {
  const anchorIndex = state.anchor === null ? -1 : orderedIds.indexOf(state.anchor);
  const index = orderedIds.indexOf(id);
  if (shift && anchorIndex >= 0 && index >= 0) {
    const [from, to] = anchorIndex <= index ? [anchorIndex, index] : [index, anchorIndex];
    const selected = new Set(state.selected);
    for (const rangeId of orderedIds.slice(from, to + 1)) selected.add(rangeId);
    return { selected, anchor: state.anchor };
  }
  if (toggle) {
    const selected = new Set(state.selected);
    if (selected.has(id)) selected.delete(id);
    else selected.add(id);
    return { selected, anchor: id };
  }
  return { selected: new Set([id]), anchor: id };
}

export type CheckState = boolean | "indeterminate";

/** The select-all check box of a set of rows: all, none or some of them selected. */
export function checkStateOf(selected: ReadonlySet<string>, ids: readonly string[]): CheckState {
  const count = ids.reduce((total, id) => total + (selected.has(id) ? 1 : 0), 0);
  if (count === 0) return false;
  return count === ids.length ? true : "indeterminate";
}

/** Selects every one of `ids`, or clears them when all already are; other rows keep their state. */
export function toggleAll(state: RowSelection, ids: readonly string[]): RowSelection {
  const selected = new Set(state.selected);
  const select = checkStateOf(state.selected, ids) !== true;
  for (const id of ids) {
    if (select) selected.add(id);
    else selected.delete(id);
  }
  return { selected, anchor: state.anchor };
}

/** Drops rows that are gone, so a selection never names rows the table no longer has. */
export function pruneSelection(state: RowSelection, ids: readonly string[]): RowSelection {
  const present = new Set(ids);
  const kept = [...state.selected].filter((id) => present.has(id));
  if (kept.length === state.selected.size && (state.anchor === null || present.has(state.anchor))) return state;
  return { selected: new Set(kept), anchor: state.anchor !== null && present.has(state.anchor) ? state.anchor : null };
}
