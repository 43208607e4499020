// Undo and redo of the user's own board changes. Adding, deleting, moving and recolouring are one
// step each; typing merges into steps. The board answers the undo keys when the focus is on the
// board or in a beat's text, so the browser's own text undo never runs on the shared texts; other
// editable fields keep their own.
import { useCallback, useEffect, useMemo, type KeyboardEvent } from "react";
import type * as Y from "yjs";

import { createBeatUndoManager } from "../model/beatBoardDoc";

export const BOUND_TEXT_ATTRIBUTE = "data-yjs-bound-text";

function isOtherEditable(element: Element | null): boolean {
  if (!(element instanceof HTMLElement) || element.hasAttribute(BOUND_TEXT_ATTRIBUTE)) return false;
  return (
    element instanceof HTMLInputElement ||
    element instanceof HTMLTextAreaElement ||
    element instanceof HTMLSelectElement ||
    element.isContentEditable
  );
}

export interface BoardUndo {
  discrete: (action: () => void) => void;
  onKeyDown: (event: KeyboardEvent) => void;
}

export function useBoardUndo(doc: Y.Doc | null, readOnly: boolean): BoardUndo {
  const manager = useMemo(() => (doc ? createBeatUndoManager(doc) : null), [doc]);
  useEffect(() => () => manager?.destroy(), [manager]);

  const discrete = useCallback(
    (action: () => void) => {
      manager?.stopCapturing();
      action();
      manager?.stopCapturing();
    },
    [manager],
  );

  const onKeyDown = useCallback(
    (event: KeyboardEvent) => {
      if (!manager || !(event.metaKey || event.ctrlKey) || event.altKey) return;
      const key = event.key.toLowerCase();
      const redo = (key === "z" && event.shiftKey) || key === "y";
      if (key !== "z" && !redo) return;
      const target = event.target instanceof Element ? event.target : null;
      if (isOtherEditable(target)) return;
      const inBoundField = target?.hasAttribute(BOUND_TEXT_ATTRIBUTE) ?? false;
      if (readOnly) {
        if (inBoundField) event.preventDefault();
        return;
      }
      const changed = redo ? manager.redo() !== null : manager.undo() !== null;
      if (changed || inBoundField) event.preventDefault();
    },
    [manager, readOnly],
  );

  return { discrete, onKeyDown };
}
