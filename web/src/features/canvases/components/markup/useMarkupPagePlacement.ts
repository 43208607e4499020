// Puts a markup's script pages on its canvas the first time a writable client opens it: the PDF
// is rendered page by page, each page stored as an image, and all pages placed at once; then the
// camera is held to the pages and the document records that its pages were placed. A canvas
// that should already hold them (the record says so) is never filled again: the user is told why
// it is empty instead. Runs at most once per editor, after the room first synced.
import { useEffect, useRef, useState } from "react";
import { toast } from "sonner";
import type { Editor } from "tldraw";

import { AnalyticsEvent } from "@/lib/analytics/analyticsEvents";
import { trackEvent } from "@/lib/analytics/analytics";
import { SYNC_WORKER_URL } from "@/lib/deployment/buildSettings";
import { renderPdfPages, type RenderedPdfPage } from "@/lib/pdf/renderPdfPages";

import { mergeDocumentContent } from "../../data/markup/markupContent";
import { fetchMarkupPdf, storeMarkupPage } from "../../data/markup/markupPageFiles";
import { originOf } from "../../model/assetUrls";
import { readMarkupRasterize, type MarkupRasterize } from "../../model/markup/markupRasterize";
import { layoutPdfPages } from "../../model/pdfPages";
import { createMissingPdfPages, pdfPageShapes, type UploadedPdfPage } from "../pdf/pdfPageRecords";
import { holdCameraToPdfPages } from "../pdf/placePdfPages";

// Pages are rendered 2000 px wide, whatever their size in the PDF.
const RENDER_WIDTH = 2000;

export interface MarkupPlacementInput {
  documentId: string;
  projectId: string | null;
  pdfUrl: string;
  content: unknown;
  isReadonly: boolean;
}

export interface MarkupPlacement {
  rasterizing: boolean;
  missing: MarkupRasterize | null;
  dismissMissing: () => void;
}

export async function placeMarkupPages(editor: Editor, input: MarkupPlacementInput, gone: () => boolean): Promise<void> {
  const pdf = new Uint8Array(await fetchMarkupPdf(input.pdfUrl));
  const rendered = await renderPdfPages(pdf, { scaleFor: (width) => RENDER_WIDTH / width, isCancelled: gone });
  const rects = layoutPdfPages(rendered);
  const pages: UploadedPdfPage[] = [];
  for (const rect of rects) {
    const stored = await storeMarkupPage(input.projectId, input.documentId, rect.index, (rendered[rect.index] as RenderedPdfPage).png);
    if (gone()) return;
    pages.push({ rect, ...stored });
  }
  // None created: another client placed the same pages meanwhile and keeps the record.
  if (createMissingPdfPages(editor, input.documentId, pages) === 0) return;
  holdCameraToPdfPages(editor);
  await mergeDocumentContent(input.documentId, {
    markupRasterize: { pageCount: rects.length, completedAt: new Date().toISOString(), syncOrigin: originOf(SYNC_WORKER_URL) },
  });
}

export function useMarkupPagePlacement(editor: Editor | null, status: string, input: MarkupPlacementInput): MarkupPlacement {
  const [rasterizing, setRasterizing] = useState(false);
  const [missing, setMissing] = useState<MarkupRasterize | null>(null);
  const done = useRef<Editor | null>(null);
  const latest = useRef(input);
  latest.current = input;
  const mounted = useRef(true);
  useEffect(() => {
    mounted.current = true;
    return () => {
      mounted.current = false;
    };
  }, []);

  useEffect(() => {
    if (!editor || status !== "synced-remote" || done.current === editor) return;
    const current = latest.current;
    if (pdfPageShapes(editor).length > 0) {
      done.current = editor;
      return;
    }
    const recorded = readMarkupRasterize(current.content);
    if (recorded) {
      done.current = editor;
      const origin = originOf(SYNC_WORKER_URL);
      setMissing(recorded);
      trackEvent(AnalyticsEvent.CANVAS_CONTENT_MISSING, {
        document_id: current.documentId,
        sync_origin: origin,
        expected_pages: recorded.pageCount,
        ...(recorded.syncOrigin ? { rasterized_origin: recorded.syncOrigin } : {}),
      });
      return;
    }
    if (current.isReadonly) return;
    done.current = editor;
    const gone = () => !mounted.current || editor.isDisposed;
    setRasterizing(true);
    placeMarkupPages(editor, current, gone)
      .catch((error: unknown) => {
        if (gone()) return;
        console.error("[TldrawMarkupEditor]", error);
        toast.error("Could not open this markup for annotation.");
      })
      .finally(() => {
        if (mounted.current) setRasterizing(false);
      });
  }, [editor, status, input.isReadonly]);

  return { rasterizing, missing, dismissMissing: () => setMissing(null) };
}
