// Opens a script markup on the canvas kit: the script's pages, locked, in the document's live
// room; the legend of pens beside them; and "Convert markup into shot list", which reads the
// marks on the pages and turns the reviewed proposals into shots.
import "tldraw/tldraw.css";

import { useEffect, useRef, useState } from "react";
import { Tldraw, type Editor } from "tldraw";

import { Button } from "@/components/primitives/Button";
import type { DocumentRow } from "@/features/rich-docs/model/documentRecords";
import { useShareActions } from "@/features/collaboration/share/shareActions";
import { useThemePreference } from "@/lib/appearance/ThemePreference";
import { SYNC_WORKER_URL } from "@/lib/deployment/buildSettings";
import { refreshDocumentThumbnail } from "@/lib/storage/thumbnails/saveThumbnail";

import { attachCanvasDiagnostics } from "../../data/diagnostics/attachCanvasDiagnostics";
import { commentAccessFromSync, useTldrawSync, type GuestConfig } from "../../data/useTldrawSync";
import { originOf } from "../../model/assetUrls";
import { progressLine } from "../../model/markup/extractionState";
import { CanvasChromeOverlay } from "../CanvasChromeOverlay";
import { CanvasContextProvider } from "../CanvasContext";
import { CANVAS_UI_COMPONENTS, MARK_SELECTION_STYLE } from "../canvasKitSettings";
import { enforceSnapMode } from "../canvasSnapping";
import { collaboratorCursorOverlays, useSeedLocalPointer } from "../collaboratorCursor";
import { configureCanvasEditor } from "../configureCanvasEditor";
import { keepPdfPagesLocked } from "../pdf/pdfPageRecords";
import { PdfRasterizingOverlay } from "../pdf/PdfRasterizingOverlay";
import { useReadonlyRule } from "../readonlyRule";
import { SYNCED_CANVAS_KIT_PROPS } from "../syncedCanvasKitProps";
import { exposeEditorForTests } from "../testHook";
import { scheduleThumbnails } from "../thumbnailScheduler";
import { MarkupLegendPanel } from "./MarkupLegendPanel";
import { MarkupReviewDialog } from "./MarkupReviewDialog";
import { EmptyCanvasDialog, ExtractionProgressDialog } from "./MarkupStatusDialogs";
import { useMarkupExtraction } from "./useMarkupExtraction";
import { useMarkupLegend } from "./useMarkupLegend";
import { useMarkupPagePlacement } from "./useMarkupPagePlacement";

const READONLY_COMPONENTS = { ...CANVAS_UI_COMPONENTS, Toolbar: null };
// A markup changes in long sessions of marking; its thumbnail waits for a pause.
const THUMBNAIL_TIMING = { delayMs: 10_000, mode: "all-shapes" } as const;

export interface TldrawMarkupEditorProps {
  document: DocumentRow;
  pdfUrl: string;
  isReadonly?: boolean;
  guestConfig?: GuestConfig;
}

export function TldrawMarkupEditor({ document, pdfUrl, isReadonly = false, guestConfig }: TldrawMarkupEditorProps) {
  const documentId = document.id;
  const projectId = document.project_id ?? "";
  const sync = useTldrawSync(documentId, document.type, guestConfig, projectId);
  const [editor, setEditor] = useState<Editor | null>(null);
  const { theme } = useThemePreference();

  useReadonlyRule(editor, isReadonly);
  useSeedLocalPointer(editor);
  useEffect(() => (editor ? enforceSnapMode(editor) : undefined), [editor]);
  useEffect(() => (editor ? keepPdfPagesLocked(editor) : undefined), [editor]);

  const member = !guestConfig;
  const thumbnailProject = useRef(document.project_id);
  useEffect(() => {
    if (!editor || isReadonly || !member) return;
    const deliver = (blob: Blob) => void refreshDocumentThumbnail(thumbnailProject.current, documentId, blob).catch(() => undefined);
    return scheduleThumbnails(editor, () => deliver, THUMBNAIL_TIMING);
  }, [editor, isReadonly, member, documentId]);

  const placement = useMarkupPagePlacement(editor, sync.status, {
    documentId,
    projectId: document.project_id,
    pdfUrl,
    content: document.content,
    isReadonly,
  });
  const legend = useMarkupLegend(editor, documentId, document.content, !isReadonly);
  const extraction = useMarkupExtraction(editor, projectId, legend.entries);
  const idle = extraction.state.kind === "idle";

  const { setActions } = useShareActions();
  const generate = useRef(extraction.generate);
  generate.current = extraction.generate;
  useEffect(() => {
    if (isReadonly) return;
    setActions({
      shareLabel: "Share",
      topbarExtras: projectId ? (
        <Button size="sm" variant="ai" disabled={!idle} onClick={() => void generate.current()}>
          Convert markup into shot list
        </Button>
      ) : undefined,
    });
    return () => setActions({});
  }, [isReadonly, projectId, idle, setActions]);

  const line = progressLine(extraction.state);
  return (
    <CanvasContextProvider value={{ documentId, projectId, mode: "markup", commentAccess: commentAccessFromSync(sync) }}>
      <div data-rk-canvas="markup" className="relative h-full min-h-0 w-full flex-1">
        <style>{MARK_SELECTION_STYLE}</style>
        <Tldraw
          store={sync}
          components={isReadonly ? READONLY_COMPONENTS : CANVAS_UI_COMPONENTS}
          overlayUtils={collaboratorCursorOverlays}
          colorScheme={theme}
          {...SYNCED_CANVAS_KIT_PROPS}
          onMount={(mounted) => {
            if (isReadonly) mounted.updateInstanceState({ isReadonly: true });
            configureCanvasEditor(mounted);
            attachCanvasDiagnostics(mounted, "markup");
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
        {isReadonly ? null : <MarkupLegendPanel legend={legend} />}
        {placement.rasterizing ? <PdfRasterizingOverlay label="Rasterizing pages…" /> : null}
        {placement.missing ? (
          <EmptyCanvasDialog record={placement.missing} origin={originOf(SYNC_WORKER_URL)} onClose={placement.dismissMissing} />
        ) : null}
        {line ? <ExtractionProgressDialog line={line} /> : null}
        {extraction.state.kind === "review" ? (
          <MarkupReviewDialog
            shots={extraction.state.shots}
            onCancel={extraction.cancel}
            onCreate={(rows) => void extraction.create(rows)}
          />
        ) : null}
        {isReadonly ? (
          <div className="pointer-events-none absolute right-3 top-3 z-[300] rounded-full bg-[var(--surface)] px-3 py-1 text-xs font-medium text-[var(--text-sec)] shadow">
            View only
          </div>
        ) : null}
      </div>
    </CanvasContextProvider>
  );
}
