// Brings a board's content into its collaborative document once: editors after the stored state
// has loaded (an empty store is filled from the JSON snapshot, or the first-open seed); read-only
// members from the stored state when there is one, else from the snapshot without saving it;
// guests from the members' room or their own sync, and a board nobody has opened yet from its
// snapshot or the seed, like a member's first open.
import { useCallback, useEffect, useRef, useState } from "react";
import type * as Y from "yjs";

import { isEmptyBeatBoard, hydrateBeatBoard } from "../model/beatBoardDoc";
import { boardContentOrSeed } from "../model/beatBoardSeed";
import type { GuestSnapshot } from "../../data/guestDocumentSync";
import { loadBoardContent, storedStateExists } from "./boardStore";

export interface HydrationInput {
  documentId: string;
  doc: Y.Doc | null;
  canEdit: boolean;
  isGuest: boolean;
  /** The room's stored state has been loaded. */
  stored: boolean;
  /** A guest's first answer of the guest sync, its stored states already merged into the document. */
  guestSnapshot: GuestSnapshot | null;
  /** Called when hydration filled the document of an editor, to store it at once. */
  onSeeded: () => void;
}

export interface Hydration {
  hydrated: boolean;
  loadError: boolean;
  retry: () => void;
}

function whenFilled(doc: Y.Doc, done: () => void): () => void {
  if (!isEmptyBeatBoard(doc)) {
    done();
    return () => {};
  }
  const onUpdate = () => {
    if (isEmptyBeatBoard(doc)) return;
    doc.off("update", onUpdate);
    done();
  };
  doc.on("update", onUpdate);
  return () => doc.off("update", onUpdate);
}

export function useBoardHydration({ documentId, doc, canEdit, isGuest, stored, guestSnapshot, onSeeded }: HydrationInput): Hydration {
  const [hydrated, setHydrated] = useState(false);
  const [loadError, setLoadError] = useState(false);
  const [attempt, setAttempt] = useState(0);
  const onSeededRef = useRef(onSeeded);
  onSeededRef.current = onSeeded;

  useEffect(() => setHydrated(false), [doc]);

  useEffect(() => {
    if (!doc || hydrated || loadError) return;
    let live = true;
    const finish = () => live && setHydrated(true);
    const fail = (error: unknown) => {
      console.error(error);
      if (live) setLoadError(true);
    };
    const fromSnapshot = (save: boolean) =>
      loadBoardContent(documentId).then((content) => {
        if (!live) return;
        const filled = hydrateBeatBoard(doc, boardContentOrSeed(content, documentId));
        setHydrated(true);
        if (filled && save) onSeededRef.current();
      }, fail);

    if (isGuest) {
      // Nothing stored and no member in the room: the board opens as a member would first see it.
      if (guestSnapshot) hydrateBeatBoard(doc, boardContentOrSeed(guestSnapshot.content, documentId));
      const stop = whenFilled(doc, finish);
      return () => {
        live = false;
        stop();
      };
    }
    if (canEdit) {
      if (stored) void fromSnapshot(true);
      return () => {
        live = false;
      };
    }
    let stop = () => {};
    storedStateExists(documentId).then((exists) => {
      if (!live) return;
      if (exists) stop = whenFilled(doc, finish);
      else void fromSnapshot(false);
    }, fail);
    return () => {
      live = false;
      stop();
    };
  }, [documentId, doc, canEdit, isGuest, stored, guestSnapshot, hydrated, loadError, attempt]);

  const retry = useCallback(() => {
    setLoadError(false);
    setAttempt((n) => n + 1);
  }, []);

  return { hydrated, loadError, retry };
}
