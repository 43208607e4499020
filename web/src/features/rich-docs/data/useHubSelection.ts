// The hub's document selection: modifier clicks and ranges, Cmd or Ctrl with A and Escape while
// no text field has the focus, and pruning whatever the visible list no longer shows.
import { useCallback, useEffect, useState } from "react";

import {
  clickSelection,
  EMPTY_SELECTION,
  retainVisibleSelection,
  selectAllState,
  type DocumentSelection,
} from "../model/documentSelection";

// Keys typed into a field, or into an open dialog or menu (whose Escape closes it), are not the
// list's.
function belongsElsewhere(target: EventTarget | null): boolean {
  if (!(target instanceof HTMLElement)) return false;
  if (target.isContentEditable || target.tagName === "INPUT" || target.tagName === "TEXTAREA" || target.tagName === "SELECT") return true;
  return target.closest('[role="dialog"], [role="alertdialog"], [role="menu"]') !== null;
}

export function useHubSelection(visibleIds: readonly string[], enabled: boolean) {
  const [selection, setSelection] = useState<DocumentSelection>(EMPTY_SELECTION);

  useEffect(() => setSelection((current) => retainVisibleSelection(current, visibleIds)), [visibleIds]);

  const toggle = useCallback(
    (id: string, shift: boolean) => setSelection((current) => clickSelection(current, id, visibleIds, shift)),
    [visibleIds],
  );
  const selectAll = useCallback(() => setSelection({ ids: new Set(visibleIds), anchor: null }), [visibleIds]);
  const clear = useCallback(() => setSelection(EMPTY_SELECTION), []);

  useEffect(() => {
    if (!enabled) return;
    const onKey = (event: KeyboardEvent) => {
      if (belongsElsewhere(event.target)) return;
      if ((event.metaKey || event.ctrlKey) && event.key.toLowerCase() === "a") {
        event.preventDefault();
        selectAll();
      } else if (event.key === "Escape") clear();
    };
    window.addEventListener("keydown", onKey);
    return () => window.removeEventListener("keydown", onKey);
  }, [enabled, selectAll, clear]);

  return { selection, toggle, selectAll, clear, allState: selectAllState(selection, visibleIds) };
}
