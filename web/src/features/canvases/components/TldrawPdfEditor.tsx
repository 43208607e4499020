// A PDF file annotated on a live canvas: on the first editable opening of an empty room its
// pages become locked pictures stacked top to bottom; afterwards everyone draws, writes and
// comments over them with the normal canvas tools. The annotated pages export as one PDF.
import "tldraw/tldraw.css";

import { useEffect, useState } from "react";
import { Tldraw, type Editor } from "tldraw";

import { useShareActions } from "@/features/collaboration/share/shareActions";
import type { DocumentRow } from "@/features/rich-docs/model/documentRecords";
import { useThemePreference } from "@/lib/appearance/ThemePreference";

import { attachCanvasDiagnostics } from "../data/diagnostics/attachCanvasDiagnostics";
import { commentAccessFromSync, useTldrawSync, type GuestConfig } from "../data/useTldrawSync";
import { CanvasChromeOverlay } from "./CanvasChromeOverlay";
import { CanvasContextProvider } from "./CanvasContext";
import { CANVAS_UI_COMPONENTS, MARK_SELECTION_STYLE } from "./canvasKitSettings";
import { enforceSnapMode } from "./canvasSnapping";
import { configureCanvasEditor } from "./configureCanvasEditor";
import { exportAnnotatedPdf } from "./pdf/exportAnnotatedPdf";
import { keepPdfPagesLocked } from "./pdf/pdfPageRecords";
import { PdfRasterizingOverlay } from "./pdf/PdfRasterizingOverlay";
import { usePdfPagePlacement } from "./pdf/usePdfPagePlacement";
import { useReadonlyRule } from "./readonlyRule";
import { SYNCED_CANVAS_KIT_PROPS } from "./syncedCanvasKitProps";
import { exposeEditorForTests } from "./testHook";

// Collaborators' cursors on a PDF are the kit's own.
const { CollaboratorCursor: _ownCursorOff, ...EDITABLE_COMPONENTS } = CANVAS_UI_COMPONENTS;
const READONLY_COMPONENTS = { ...EDITABLE_COMPONENTS, Toolbar: null };

export interface TldrawPdfEditorProps {
  document: Pick<DocumentRow, "id" | "type" | "project_id" | "title">;
  /** Where the PDF can be fetched from without credentials. */
  pdfUrl: string;
  isReadonly?: boolean;
  guestConfig?: GuestConfig;
}

export function TldrawPdfEditor({ document, pdfUrl, isReadonly = false, guestConfig }: TldrawPdfEditorProps) {
  const projectId = document.project_id ?? "";
  const sync = useTldrawSync(document.id, document.type, guestConfig, projectId);
  const [editor, setEditor] = useState<Editor | null>(null);
  const { theme } = useThemePreference();

  useReadonlyRule(editor, isReadonly);
  useEffect(() => (editor ? enforceSnapMode(editor) : undefined), [editor]);
  const placing = usePdfPagePlacement({ editor, synced: sync.status === "synced-remote", documentId: document.id, projectId, pdfUrl });

  const { setActions } = useShareActions();
  const title = document.title;
  useEffect(() => {
    if (isReadonly) return;
    setActions({
      documentShareConfig: { documentId: document.id, projectId: projectId || null, documentTitle: title },
      shareLabel: "Share",
      exportLabel: "Export annotated PDF",
      // Every exported page takes the orientation of its PDF page.
      hideOrientation: true,
      exportPdfInline: () => exportAnnotatedPdf(editor, title),
    });
    return () => setActions({});
  }, [isReadonly, document.id, projectId, title, editor, setActions]);

  return (
    <CanvasContextProvider value={{ documentId: document.id, projectId, mode: "markup", commentAccess: commentAccessFromSync(sync) }}>
      <div data-rk-canvas="pdf" className="relative h-full min-h-0 w-full flex-1">
        <style>{MARK_SELECTION_STYLE}</style>
        <Tldraw
          store={sync}
          components={isReadonly ? READONLY_COMPONENTS : EDITABLE_COMPONENTS}
          colorScheme={theme}
          {...SYNCED_CANVAS_KIT_PROPS}
          onMount={(mounted) => {
            if (isReadonly) mounted.updateInstanceState({ isReadonly: true });
            configureCanvasEditor(mounted);
            attachCanvasDiagnostics(mounted, "pdf");
            mounted.disposables.add(keepPdfPagesLocked(mounted));
            setEditor(mounted);
            const unexpose = exposeEditorForTests(mounted);
            return () => {
              unexpose();
              setEditor((current) => (current === mounted ? null : current));
            };
          }}
        >
          <CanvasChromeOverlay />
        </Tldraw>
        {placing ? <PdfRasterizingOverlay /> : null}
      </div>
    </CanvasContextProvider>
  );
}
