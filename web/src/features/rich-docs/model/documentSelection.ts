// The hub's selection of documents: clicks with modifiers, ranges from the anchor, and what is
// left of it when the visible list changes.
export interface DocumentSelection {
  ids: ReadonlySet<string>;
  anchor: string | null;
}

export const EMPTY_SELECTION: DocumentSelection = { ids: new Set(), anchor: null };

// Shift with an anchor that is another visible document adds the whole range between the two
// (in the shown order); otherwise the clicked document is toggled. It becomes the anchor.
export function clickSelection(
  selection: DocumentSelection,
  clicked: string,
  visibleIds: readonly string[],
  shift: boolean,
): DocumentSelection {
  const from = selection.anchor === null ? -1 : visibleIds.indexOf(selection.anchor);
  const to = visibleIds.indexOf(clicked);
  const ids = new Set(selection.ids);
  if (shift && from >= 0 && to >= 0 && selection.anchor !== clicked) {
    const [start, end] = from < to ? [from, to] : [to, from];
    for (const id of visibleIds.slice(start, end + 1)) ids.add(id);
  } else if (ids.has(clicked)) ids.delete(clicked);
  else ids.add(clicked);
  return { ids, anchor: clicked };
}

// Selected ids that are no longer visible are dropped; an empty selection stays as it was.
export function retainVisibleSelection(selection: DocumentSelection, visibleIds: readonly string[]): DocumentSelection {
  if (selection.ids.size === 0) return selection;
  const visible = new Set(visibleIds);
  const kept = [...selection.ids].filter((id) => visible.has(id));
  if (kept.length === selection.ids.size) return selection;
  return { ids: new Set(kept), anchor: selection.anchor !== null && visible.has(selection.anchor) ? selection.anchor : null };
}

export type SelectAllState = "all" | "some" | "none";

export function selectAllState(selection: DocumentSelection, visibleIds: readonly string[]): SelectAllState {
  const chosen = visibleIds.filter((id) => selection.ids.has(id)).length;
  if (chosen === 0) return "none";
  return chosen === visibleIds.length ? "all" : "some";
}

export function countLabel(count: number, singular: string): string {
  return `${count} ${singular}${count === 1 ? "" : "s"}`;
}
