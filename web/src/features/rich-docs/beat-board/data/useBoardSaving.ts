// Stores the board's JSON snapshot a second after the user's own last change (changes that came
// from others are stored by whoever made them), and at once when the page is hidden or closed.
import { useCallback, useEffect, useRef } from "react";
import { toast } from "sonner";
import type * as Y from "yjs";

import { REMOTE_ORIGIN } from "@/features/collaboration/crdt/docState";
import { readBeatBoardContent } from "../model/beatBoardDoc";
import { saveBoardContent, SAVE_FAILED } from "./boardStore";

export const SAVE_DEBOUNCE_MS = 1000;

export function useBoardSaving(documentId: string, doc: Y.Doc | null, enabled: boolean): () => void {
  const timer = useRef<ReturnType<typeof setTimeout> | null>(null);

  const flush = useCallback(() => {
    if (timer.current !== null) clearTimeout(timer.current);
    timer.current = null;
    if (!doc) return;
    saveBoardContent(documentId, readBeatBoardContent(doc)).catch((error: unknown) => {
      console.error(error);
      toast.error(SAVE_FAILED);
    });
  }, [documentId, doc]);

  useEffect(() => {
    if (!doc || !enabled) return;
    const onUpdate = (_update: Uint8Array, origin: unknown) => {
      if (origin === REMOTE_ORIGIN) return;
      if (timer.current !== null) clearTimeout(timer.current);
      timer.current = setTimeout(flush, SAVE_DEBOUNCE_MS);
    };
    const flushPending = () => {
      if (timer.current !== null) flush();
    };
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
  }, [doc, enabled, flush]);

  return flush;
}
