// The marked pages of a markup as the extractor reads them: each page, top to bottom, drawn
// together with every mark that touches it (a mark across two pages counts for both), light,
// 1200 px wide. Pages without marks are left out.
import { Box, type Editor, type TLShape } from "tldraw";

import { readFileAsDataUrl } from "@/lib/util/fileDataUrl";

import { isPdfPageShape, pdfPageShapes } from "../pdf/pdfPageRecords";

export const PAGE_CAPTURE_SCALE = 1.5;

/** Marks that touch each page, the pages in reading order. */
export function marksByPage(editor: Editor): { page: TLShape; marks: TLShape[] }[] {
  const bounds = (shape: TLShape) => editor.getShapePageBounds(shape);
  const marks = editor.getCurrentPageShapes().filter((shape) => !isPdfPageShape(shape));
  return pdfPageShapes(editor).map((page) => {
    const area = bounds(page);
    return {
      page,
      marks: area
        ? marks.filter((mark) => {
            const box = bounds(mark);
            return !!box && Box.Collides(box, area);
          })
        : [],
    };
  });
}

export async function captureMarkedPages(editor: Editor, onPage: (current: number, total: number) => void): Promise<string[]> {
  const pages = marksByPage(editor);
  const images: string[] = [];
  for (const [index, { page, marks }] of pages.entries()) {
    const area = editor.getShapePageBounds(page);
    if (marks.length > 0 && area) {
      const { blob } = await editor.toImage([page.id, ...marks.map((mark) => mark.id)], {
        format: "png",
        background: true,
        darkMode: false,
        padding: 0,
        bounds: Box.From(area),
        scale: PAGE_CAPTURE_SCALE,
        // 1200 px whatever the screen's density: twenty pages must fit the extractor's body limit.
        pixelRatio: 1,
      });
      images.push(await readFileAsDataUrl(blob));
    }
    onPage(index + 1, pages.length);
  }
  return images;
}
