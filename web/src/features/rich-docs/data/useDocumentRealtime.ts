// The content-save and thumbnail hook an editor uses: loads the document's content, saves it at
// once or after a pause, and keeps its thumbnail fresh.
import { useCallback, useEffect, useMemo, useState } from "react";
import { toast } from "sonner";

import { captureElementSnapshot } from "@/lib/storage/thumbnails/captureElementSnapshot";
import { dataUrlToBlob } from "@/lib/storage/thumbnails/dataUrlBlob";
import { refreshDocumentThumbnail } from "@/lib/storage/thumbnails/saveThumbnail";

import { createContentSaver } from "./contentSaver";
import { getDocument, updateDocumentContent } from "./documents";

export interface DocumentRealtimeOptions {
  projectId: string | null;
  getThumbnailElement?(): HTMLElement | null;
  captureThumbnail?(): Promise<string | null>;
  skipThumbnailOnSave?: boolean;
  enabled?: boolean;
}

async function dataUrlBlob(url: string | null): Promise<Blob | null> {
  return url ? dataUrlToBlob(url) : null;
}

export function useDocumentRealtime(documentId: string, options: DocumentRealtimeOptions) {
  const { projectId, getThumbnailElement, captureThumbnail, skipThumbnailOnSave = false, enabled = true } = options;
  const [isSaving, setSaving] = useState(false);
  const [lastSaved, setLastSaved] = useState<Date | null>(null);

  const thumbnail = useCallback(
    async () => (captureThumbnail ? dataUrlBlob(await captureThumbnail()) : captureElementSnapshot(getThumbnailElement?.() ?? null)),
    [captureThumbnail, getThumbnailElement],
  );

  const saver = useMemo(
    () =>
      createContentSaver({
        save: (content) => updateDocumentContent(documentId, content),
        thumbnail: skipThumbnailOnSave ? async () => null : thumbnail,
        storeThumbnail: (blob) => refreshDocumentThumbnail(projectId, documentId, blob),
        notifyFailure: (message) => toast.error(message),
        onSaving: (saving, savedAt) => {
          setSaving(saving);
          if (savedAt) setLastSaved(savedAt);
        },
        now: () => new Date(),
      }),
    [documentId, projectId, skipThumbnailOnSave, thumbnail],
  );
  useEffect(() => () => saver.dispose(), [saver]);

  return {
    loadContent: async () => (enabled ? ((await getDocument(documentId))?.content ?? null) : null),
    saveImmediate: (content: unknown) => (enabled ? saver.saveImmediate(content) : Promise.resolve()),
    saveDebounced: (content: unknown, delayMs?: number) => {
      if (enabled) saver.saveDebounced(content, delayMs);
    },
    flushDebouncedSave: () => saver.flushDebouncedSave(),
    refreshThumbnail: async () => {
      try {
        const blob = await thumbnail();
        if (blob) await refreshDocumentThumbnail(projectId, documentId, blob);
      } catch {
        // Thumbnails never surface errors.
      }
    },
    isSaving,
    lastSaved,
  };
}
