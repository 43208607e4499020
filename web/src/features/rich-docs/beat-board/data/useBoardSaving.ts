// Stores the board's JSON snapshot and a thumbnail of the board a second after the user's own
// last change (changes that came from others are stored by whoever made them), and at once when
// the page is hidden or closed.
import { useCallback, useEffect, useRef } from "react";
import type * as Y from "yjs";

import { REMOTE_ORIGIN } from "@/features/collaboration/crdt/docState";
import { useDocumentRealtime } from "../../data/useDocumentRealtime";
import { readBeatBoardContent } from "../model/beatBoardDoc";

export const SAVE_DEBOUNCE_MS = 1000;

export interface BoardSaving {
  documentId: string;
  projectId: string | null;
  doc: Y.Doc | null;
  enabled: boolean;
  /** The element pictured as the board's thumbnail. */
  boardElement(): HTMLElement | null;
}

export function useBoardSaving({ documentId, projectId, doc, enabled, boardElement }: BoardSaving): () => void {
  const element = useRef(boardElement);
  element.current = boardElement;
  const getThumbnailElement = useCallback(() => element.current(), []);
  const realtime = useDocumentRealtime(documentId, { projectId, getThumbnailElement, enabled });
  const latest = useRef(realtime);
  latest.current = realtime;

  const saveNow = useCallback(() => {
    if (doc) latest.current.saveImmediate(readBeatBoardContent(doc)).catch(() => undefined);
  }, [doc]);

  useEffect(() => {
    if (!doc || !enabled) return;
    const onUpdate = (_update: Uint8Array, origin: unknown) => {
      if (origin !== REMOTE_ORIGIN) latest.current.saveDebounced(readBeatBoardContent(doc), SAVE_DEBOUNCE_MS);
    };
    const flushPending = () => void latest.current.flushDebouncedSave();
    const onVisibility = () => document.visibilityState === "hidden" && flushPending();
    doc.on("update", onUpdate);
    window.addEventListener("pagehide", flushPending);
    document.addEventListener("visibilitychange", onVisibility);
    return () => {
      doc.off("update", onUpdate);
      window.removeEventListener("pagehide", flushPending);
      document.removeEventListener("visibilitychange", onVisibility);
      flushPending();
    };
  }, [doc, enabled]);

  return saveNow;
}
