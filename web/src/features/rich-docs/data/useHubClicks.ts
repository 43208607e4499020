// How a click on a document reaches the hub: modifier clicks (and plain clicks in selection mode)
// select, a plain click opens after a pause so that a double click can start renaming instead,
// and a read-only hub opens at once.
import { useCallback, useEffect, useRef, type MouseEvent } from "react";

import type { DocumentItemHandlers } from "../components/documentItem";
import type { DocumentRow } from "../model/documentRecords";
import type { HubViewMode } from "../model/hubViewMode";

export const OPEN_DELAY_MS = 220;

export function useHubClicks({
  canEdit,
  selectionMode,
  renamingId,
  toggle,
  open,
  startRename,
  finishRename,
}: {
  canEdit: boolean;
  selectionMode: boolean;
  renamingId: string | null;
  toggle(id: string, shift: boolean): void;
  open(document: DocumentRow): void;
  startRename(document: DocumentRow): void;
  finishRename(document: DocumentRow, title: string | null): void;
}): DocumentItemHandlers {
  const pending = useRef<ReturnType<typeof setTimeout> | null>(null);
  const cancel = () => {
    if (pending.current !== null) clearTimeout(pending.current);
    pending.current = null;
  };
  useEffect(() => cancel, []);

  const click = useCallback(
    (document: DocumentRow, event: MouseEvent, view: HubViewMode) => {
      if (renamingId !== null) return;
      if (canEdit && (event.shiftKey || event.metaKey || event.ctrlKey)) {
        toggle(document.id, event.shiftKey);
        return;
      }
      if (canEdit && selectionMode && view === "cards") {
        toggle(document.id, false);
        return;
      }
      cancel();
      if (!canEdit || view === "rows") {
        open(document);
        return;
      }
      pending.current = setTimeout(() => {
        pending.current = null;
        open(document);
      }, OPEN_DELAY_MS);
    },
    [canEdit, selectionMode, renamingId, toggle, open],
  );

  const doubleClick = useCallback(
    (document: DocumentRow) => {
      if (!canEdit) return;
      cancel();
      startRename(document);
    },
    [canEdit, startRename],
  );

  return { click, doubleClick, toggleSelect: (document, shift) => toggle(document.id, shift), finishRename };
}
