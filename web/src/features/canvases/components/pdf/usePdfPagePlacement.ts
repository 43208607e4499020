// Places the PDF's pages once per editor, when the room has synchronised and holds none yet. A
// read-only editor waits until it becomes editable. A failure is told once; the next opening
// tries again.
import { useEffect, useRef, useState } from "react";
import { toast } from "sonner";
import { useValue, type Editor } from "tldraw";

import { placePdfPages } from "./placePdfPages";
import { pdfPageShapes } from "./pdfPageRecords";

export const OPEN_FAILED = "Could not open this PDF for annotation.";

interface Placement {
  editor: Editor | null;
  synced: boolean;
  documentId: string;
  projectId: string;
  pdfUrl: string;
}

/** True while the pages are being made. */
export function usePdfPagePlacement({ editor, synced, documentId, projectId, pdfUrl }: Placement): boolean {
  const [placing, setPlacing] = useState(false);
  const readonly = useValue("pdf editor read-only", () => editor?.getIsReadonly() ?? true, [editor]);
  const started = useRef<Editor | null>(null);
  const live = useRef<Editor | null>(null);

  useEffect(() => {
    live.current = editor;
    return () => {
      live.current = null;
    };
  }, [editor]);

  useEffect(() => {
    if (!editor || !synced || started.current === editor) return;
    if (pdfPageShapes(editor).length > 0) {
      started.current = editor;
      return;
    }
    if (readonly) return;
    started.current = editor;
    const isLive = () => live.current === editor;
    setPlacing(true);
    placePdfPages({ editor, documentId, projectId, pdfUrl, isLive })
      .catch((error: unknown) => {
        if (!isLive()) return;
        console.error("[TldrawPdfEditor]", error);
        toast.error(OPEN_FAILED);
      })
      .finally(() => {
        if (isLive()) setPlacing(false);
      });
  }, [editor, synced, readonly, documentId, projectId, pdfUrl]);

  return placing;
}
