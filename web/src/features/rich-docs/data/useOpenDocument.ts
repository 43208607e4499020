// The document the hub shows in editor mode: loaded by id, with up to three attempts (the n-th
// retry after 400 x n ms); a document that is gone, or cannot be loaded, sends the page back to
// the list.
import { useEffect, useState } from "react";

import type { DocumentRow } from "../model/documentRecords";
import { getDocument } from "./documents";

const ATTEMPTS = 3;
const RETRY_STEP_MS = 400;

export function useOpenDocument(documentId: string | undefined, onGone: (reason: "resolved-null" | "max-retries") => void) {
  const [document, setDocument] = useState<DocumentRow | null>(null);
  useEffect(() => {
    if (!documentId) {
      setDocument(null);
      return;
    }
    let live = true;
    let timer: ReturnType<typeof setTimeout> | undefined;
    const attempt = (n: number) => {
      getDocument(documentId).then(
        (found) => {
          if (!live) return;
          if (found) setDocument(found);
          else onGone("resolved-null");
        },
        () => {
          if (!live) return;
          if (n >= ATTEMPTS) onGone("max-retries");
          else timer = setTimeout(() => attempt(n + 1), RETRY_STEP_MS * n);
        },
      );
    };
    attempt(1);
    return () => {
      live = false;
      clearTimeout(timer);
    };
  }, [documentId, onGone]);
  return { document: document?.id === documentId ? document : null, setDocument };
}
