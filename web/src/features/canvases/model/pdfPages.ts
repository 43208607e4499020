// PDF pages on a canvas: each page is a picture 800 units wide, stacked top to bottom with a
// 20-unit gap. A page's record ids come from the document and the page index alone, so clients
// that lay out the same PDF at the same moment write the same records and the room converges on
// one set of pages.

export const PDF_PAGE_WIDTH = 800;
export const PDF_PAGE_GAP = 20;
/** Pages are rendered this much finer than the device resolution of an 800-unit-wide page. */
export const PDF_RENDER_OVERSAMPLE = 1.5;
/** Exported pages are A4 wide, in points. */
export const EXPORT_PAGE_WIDTH = 595;

export interface PdfPageSize {
  width: number;
  height: number;
}

export interface PdfPageRect {
  index: number;
  x: number;
  y: number;
  w: number;
  h: number;
}

export interface BoxLike {
  x: number;
  y: number;
  w: number;
  h: number;
}

export function pdfRenderScale(pageWidth: number, devicePixelRatio?: number): number {
  const ratio = devicePixelRatio && Number.isFinite(devicePixelRatio) && devicePixelRatio > 0 ? devicePixelRatio : 1;
  return (PDF_PAGE_WIDTH / pageWidth) * ratio * PDF_RENDER_OVERSAMPLE;
}

export function layoutPdfPages(sizes: readonly PdfPageSize[]): PdfPageRect[] {
  let y = 0;
  return sizes.map((size, index) => {
    const h = (PDF_PAGE_WIDTH * size.height) / size.width;
    const rect = { index, x: 0, y, w: PDF_PAGE_WIDTH, h };
    y += h + PDF_PAGE_GAP;
    return rect;
  });
}

/** The key of page `index`'s shape and asset ids (the kit adds its "shape:" and "asset:" prefixes). */
export function pdfPageRecordKey(documentId: string, index: number): string {
  return `pdf-page-${documentId}-${index}`;
}

/** Which of the pages `wanted` the canvas does not hold yet, in the order wanted. */
export function missingPdfPages(wanted: readonly number[], present: Iterable<number>): number[] {
  const held = new Set(present);
  return wanted.filter((index) => !held.has(index));
}

/** The rectangle around every page; a strip the width of one page when there are none. */
export function pdfPagesBounds(pages: readonly BoxLike[]): BoxLike {
  if (pages.length === 0) return { x: 0, y: 0, w: PDF_PAGE_WIDTH, h: 100 };
  const left = Math.min(...pages.map((page) => page.x));
  const top = Math.min(...pages.map((page) => page.y));
  const right = Math.max(...pages.map((page) => page.x + page.w));
  const bottom = Math.max(...pages.map((page) => page.y + page.h));
  return { x: left, y: top, w: right - left, h: bottom - top };
}

/** An exported page's size in points: A4 wide, as tall as the page's proportions ask (so portrait exactly when taller than wide). */
export function exportPageSize(page: { w: number; h: number }): { width: number; height: number } {
  return { width: EXPORT_PAGE_WIDTH, height: (EXPORT_PAGE_WIDTH * page.h) / page.w };
}
