// Every page of a PDF as a PNG picture, rendered one after another onto one reused drawing
// surface that is released at the end. Callers choose the scale per page from its size.
import { getDocument } from "pdfjs-dist";

import { installPdfWorker } from "./pdfWorker";

export const NO_CANVAS_CONTEXT = "Could not create canvas context for PDF render.";
export const PNG_ENCODING_FAILED = "Canvas blob failed";

export interface RenderedPdfPage {
  index: number;
  /** The page's size at scale 1, in PDF points. */
  width: number;
  height: number;
  png: Blob;
}

export interface RenderPdfOptions {
  /** The render scale of a page whose width at scale 1 is `pageWidth`. */
  scaleFor: (pageWidth: number) => number;
  /** Checked between pages; true stops the work with an "AbortError". */
  isCancelled?: () => boolean;
}

function pngOf(canvas: HTMLCanvasElement): Promise<Blob> {
  return new Promise((resolve, reject) =>
    canvas.toBlob((blob) => (blob ? resolve(blob) : reject(new Error(PNG_ENCODING_FAILED))), "image/png"),
  );
}

function cancelled(): Error {
  return new DOMException("The PDF render was cancelled.", "AbortError");
}

export async function renderPdfPages(
  bytes: Uint8Array,
  { scaleFor, isCancelled = () => false }: RenderPdfOptions,
): Promise<RenderedPdfPage[]> {
  installPdfWorker();
  // The reader takes the buffer over, so it gets a copy. The page's policy allows no code made
  // from strings, so the reader is told not to try.
  const pdf = await getDocument({ data: bytes.slice(), isEvalSupported: false }).promise;
  const canvas = document.createElement("canvas");
  try {
    const context = canvas.getContext("2d");
    if (!context) throw new Error(NO_CANVAS_CONTEXT);
    const pages: RenderedPdfPage[] = [];
    for (let number = 1; number <= pdf.numPages; number += 1) {
      if (isCancelled()) throw cancelled();
      const page = await pdf.getPage(number);
      const natural = page.getViewport({ scale: 1 });
      const viewport = page.getViewport({ scale: scaleFor(natural.width) });
      canvas.width = Math.max(1, Math.round(viewport.width));
      canvas.height = Math.max(1, Math.round(viewport.height));
      await page.render({ canvas: null, canvasContext: context, viewport }).promise;
      pages.push({ index: number - 1, width: natural.width, height: natural.height, png: await pngOf(canvas) });
      page.cleanup();
    }
    return pages;
  } finally {
    canvas.width = 0;
    canvas.height = 0;
    void pdf.destroy();
  }
}
