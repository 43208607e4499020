// The first editable opening of an empty PDF canvas: fetch the PDF, render its pages, upload
// them in page order and then create them all at once, so everyone sees the whole document
// appear together. The camera is then held to the pages.
import type { Editor } from "tldraw";

import { uploadSyncAsset } from "@/lib/canvas/syncAssets";
import { renderPdfPages } from "@/lib/pdf/renderPdfPages";

import { layoutPdfPages, pdfPagesBounds, pdfRenderScale } from "../../model/pdfPages";
import { createMissingPdfPages, pdfPageShapes, type UploadedPdfPage } from "./pdfPageRecords";

export interface PdfPagePlacement {
  editor: Editor;
  documentId: string;
  projectId: string;
  pdfUrl: string;
  /** False once the editor has closed; later results are dropped. */
  isLive: () => boolean;
}

async function fetchPdf(url: string): Promise<Uint8Array> {
  const response = await fetch(url, { credentials: "omit" });
  if (!response.ok) throw new Error(`PDF fetch failed: ${response.status}`);
  return new Uint8Array(await response.arrayBuffer());
}

export function holdCameraToPdfPages(editor: Editor): void {
  const bounds = pdfPagesBounds(pdfPageShapes(editor).map((shape) => editor.getShapePageBounds(shape) ?? { x: 0, y: 0, w: 0, h: 0 }));
  editor.setCameraOptions({
    constraints: {
      bounds,
      padding: { x: 64, y: 32 },
      origin: { x: 0.5, y: 0 },
      initialZoom: "fit-x-100",
      baseZoom: "default",
      behavior: "contain",
    },
  });
  editor.setCamera(editor.getCamera(), { reset: true });
}

/** Resolves to whether this opening created pages (false when it was closed or another client won). */
export async function placePdfPages({ editor, documentId, projectId, pdfUrl, isLive }: PdfPagePlacement): Promise<boolean> {
  const bytes = await fetchPdf(pdfUrl);
  if (!isLive()) return false;
  const rendered = await renderPdfPages(bytes, {
    scaleFor: (width) => pdfRenderScale(width, window.devicePixelRatio),
    isCancelled: () => !isLive(),
  });
  const rects = layoutPdfPages(rendered);
  const uploaded: UploadedPdfPage[] = [];
  for (const [position, page] of rendered.entries()) {
    if (!isLive()) return false;
    const file = new File([page.png], `page-${page.index + 1}.png`, { type: "image/png" });
    // The PNG is stored as rendered, so the asset's type and size are the file's.
    const src = await uploadSyncAsset(projectId || null, documentId, file, { preparedImage: true });
    uploaded.push({ rect: rects[position]!, src, fileSize: file.size });
  }
  if (!isLive() || createMissingPdfPages(editor, documentId, uploaded) === 0) return false;
  holdCameraToPdfPages(editor);
  return true;
}
