// The annotated PDF: one exported page per PDF page, each the canvas clipped to that page's
// rectangle, so a drawing across two pages is split between them.
import { PDFDocument } from "pdf-lib";
import { toast } from "sonner";
import type { Editor } from "tldraw";

import { saveFile } from "@/lib/desktop/saveFile";

import { exportPageSize } from "../../model/pdfPages";
import { pdfPageShapes } from "./pdfPageRecords";

export const NO_PAGES = "No pages to export.";
export const EXPORT_FAILED = "PDF export failed.";

async function annotatedPdf(editor: Editor): Promise<Uint8Array | null> {
  const pages = pdfPageShapes(editor);
  if (pages.length === 0) return null;
  const everything = [...editor.getCurrentPageShapeIds()];
  const pdf = await PDFDocument.create();
  for (const page of pages) {
    const bounds = editor.getShapePageBounds(page);
    if (!bounds) continue;
    const { url } = await editor.toImageDataUrl(everything, {
      format: "png",
      bounds,
      background: true,
      darkMode: false,
      padding: 0,
      scale: 2,
      pixelRatio: 1,
    });
    const size = exportPageSize(bounds);
    const picture = await pdf.embedPng(url);
    pdf.addPage([size.width, size.height]).drawImage(picture, { x: 0, y: 0, width: size.width, height: size.height });
  }
  return pdf.save();
}

export async function exportAnnotatedPdf(editor: Editor | null, title: string): Promise<void> {
  let bytes: Uint8Array | null;
  try {
    bytes = editor ? await annotatedPdf(editor) : null;
  } catch (error) {
    console.error("[TldrawPdfEditor.export]", error);
    toast.error(EXPORT_FAILED);
    return;
  }
  if (!bytes) return void toast.error(NO_PAGES);
  await saveFile(new Blob([bytes as Uint8Array<ArrayBuffer>], { type: "application/pdf" }), `${title || "document"}.pdf`);
}
