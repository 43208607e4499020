// The editor's JSON snapshot and thumbnail: the snapshot five seconds after a change and at once
// when the page hides, closes, comes back online or the editor closes; the thumbnail two seconds
// after a change, one capture at a time.
import { useEffect, useMemo } from "react";
import { toast } from "sonner";
import type * as Y from "yjs";

import { captureElementSnapshot } from "@/lib/storage/thumbnails/captureElementSnapshot";
import { refreshDocumentThumbnail } from "@/lib/storage/thumbnails/saveThumbnail";
import { updateDocumentContent } from "../../data/documents";
import { documentSnapshot, type DocumentBlock } from "../model/documentContent";
import type { DocumentEditor } from "../components/documentSchema";
import { createSnapshotSaver, type SnapshotSaver } from "./snapshotSaver";

export const SNAPSHOT_ORIGIN = "snapshot";
const THUMBNAIL_DEBOUNCE_MS = 2000;

export interface DocumentSavingInput {
  editor: DocumentEditor;
  doc: Y.Doc;
  documentId: string;
  projectId: string | null;
  enabled: boolean;
  pageElement(): HTMLElement | null;
  onSaveStatusChange?: (saving: boolean, savedAt: Date | null) => void;
}

export function useDocumentSaving({
  editor,
  doc,
  documentId,
  projectId,
  enabled,
  pageElement,
  onSaveStatusChange,
}: DocumentSavingInput): SnapshotSaver | null {
  const saver = useMemo(
    () =>
      enabled
        ? createSnapshotSaver({
            serialise: () => JSON.stringify(editor.document),
            write: async (text, at) => {
              await updateDocumentContent(documentId, documentSnapshot(JSON.parse(text) as DocumentBlock[], at));
            },
            onSaveStatusChange: (saving, savedAt) => onSaveStatusChange?.(saving, savedAt),
            notifyFailure: (message) => toast.error(message),
            now: () => new Date(),
            setTimer: (run, ms) => setTimeout(run, ms),
            clearTimer: (timer) => clearTimeout(timer as ReturnType<typeof setTimeout>),
          })
        : null,
    // The status callback is read when a save reports, not when the saver is made.
    // eslint-disable-next-line react-hooks/exhaustive-deps
    [editor, documentId, enabled],
  );

  useEffect(() => {
    if (!saver) return;
    let thumbTimer: ReturnType<typeof setTimeout> | null = null;
    let capturing = false;
    const capture = () => {
      thumbTimer = null;
      if (capturing) return;
      capturing = true;
      captureElementSnapshot(pageElement())
        .then((blob) => (blob ? refreshDocumentThumbnail(projectId, documentId, blob) : null))
        .catch(() => undefined)
        .finally(() => (capturing = false));
    };
    const onUpdate = (_update: Uint8Array, origin: unknown) => {
      if (origin === SNAPSHOT_ORIGIN) return;
      saver.changed();
      if (thumbTimer !== null) clearTimeout(thumbTimer);
      thumbTimer = setTimeout(capture, THUMBNAIL_DEBOUNCE_MS);
    };
    const flush = () => void saver.flush();
    const onVisibility = () => {
      if (document.visibilityState !== "hidden") return;
      flush();
      if (thumbTimer !== null) {
        clearTimeout(thumbTimer);
        capture();
      }
    };
    doc.on("update", onUpdate);
    window.addEventListener("beforeunload", flush);
    window.addEventListener("online", flush);
    document.addEventListener("visibilitychange", onVisibility);
    return () => {
      doc.off("update", onUpdate);
      window.removeEventListener("beforeunload", flush);
      window.removeEventListener("online", flush);
      document.removeEventListener("visibilitychange", onVisibility);
      if (thumbTimer !== null) clearTimeout(thumbTimer);
      void saver.flush();
      saver.destroy();
    };
  }, [saver, doc, documentId, projectId, pageElement]);

  return saver;
}
