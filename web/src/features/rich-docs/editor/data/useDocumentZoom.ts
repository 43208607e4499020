// The document's explicit zoom on this device (null: fit the pane), kept per document.
import { useCallback, useState } from "react";

import { clampZoom } from "../model/pageZoom";

const zoomKey = (documentId: string) => `reelmark-doc-zoom-${documentId}`;

function readZoom(documentId: string): number | null {
  try {
    const stored = localStorage.getItem(zoomKey(documentId));
    const value = stored === null ? Number.NaN : Number(stored);
    return Number.isFinite(value) ? clampZoom(value) : null;
  } catch {
    return null;
  }
}

export function useDocumentZoom(documentId: string) {
  const [zoom, setZoomState] = useState<number | null>(() => readZoom(documentId));
  const setZoom = useCallback(
    (next: number | null) => {
      setZoomState(next);
      try {
        if (next === null) localStorage.removeItem(zoomKey(documentId));
        else localStorage.setItem(zoomKey(documentId), String(next));
      } catch {
        // The zoom then lasts for this visit only.
      }
    },
    [documentId],
  );
  return [zoom, setZoom] as const;
}
