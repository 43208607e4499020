// The PDF pages of a canvas as kit records: one image asset and one locked image shape per page,
// with ids derived from the document and the page index. Creating them writes only the pages the
// room does not hold yet, so a client that lays out pages another client has just created adds
// nothing, and two clients writing at once write the same records.
import { AssetRecordType, createShapeId, getIndicesBetween, type Editor, type TLImageAsset, type TLImageShape, type TLShape } from "tldraw";

import { missingPdfPages, pdfPageRecordKey, type PdfPageRect } from "../../model/pdfPages";

export interface UploadedPdfPage {
  rect: PdfPageRect;
  src: string;
  fileSize: number;
}

export function isPdfPageShape(shape: TLShape | undefined): shape is TLImageShape {
  return shape?.type === "image" && shape.meta.isPdfPage === true;
}

/** The canvas's PDF pages, top to bottom. */
export function pdfPageShapes(editor: Editor): TLImageShape[] {
  return editor
    .getCurrentPageShapes()
    .filter(isPdfPageShape)
    .sort((a, b) => a.y - b.y);
}

export function pdfPageAsset(documentId: string, { rect, src, fileSize }: UploadedPdfPage): TLImageAsset {
  return {
    id: AssetRecordType.createId(pdfPageRecordKey(documentId, rect.index)),
    typeName: "asset",
    type: "image",
    props: { w: rect.w, h: rect.h, mimeType: "image/png", src, name: `page-${rect.index + 1}`, isAnimated: false, fileSize },
    meta: {},
  };
}

/** Creates the assets, then the locked page shapes, of the pages the canvas lacks; returns how many it created. */
export function createMissingPdfPages(editor: Editor, documentId: string, pages: readonly UploadedPdfPage[]): number {
  const present = pdfPageShapes(editor).map((shape) => shape.meta.pdfPageIndex as number);
  const missing = new Set(
    missingPdfPages(
      pages.map((page) => page.rect.index),
      present,
    ),
  );
  const added = pages.filter((page) => missing.has(page.rect.index));
  if (added.length === 0 || editor.getIsReadonly()) return 0;
  const pageId = editor.getCurrentPageId();
  const lowest = editor.getSortedChildIdsForParent(pageId)[0];
  const indices = getIndicesBetween(null, lowest ? editor.getShape(lowest)?.index : null, added.length);
  // The pages underlie everything drawn on them and are no step the user can undo.
  editor.run(
    () => {
      editor.createAssets(added.map((page) => pdfPageAsset(documentId, page)));
      editor.createShapes(
        added.map((page, position) => ({
          id: createShapeId(pdfPageRecordKey(documentId, page.rect.index)),
          type: "image",
          parentId: pageId,
          index: indices[position],
          x: page.rect.x,
          y: page.rect.y,
          opacity: 1,
          isLocked: true,
          meta: { isPdfPage: true, pdfPageIndex: page.rect.index },
          props: { assetId: AssetRecordType.createId(pdfPageRecordKey(documentId, page.rect.index)), w: page.rect.w, h: page.rect.h },
        })),
      );
    },
    { history: "ignore" },
  );
  return added.length;
}

/** Keeps every PDF page locked, whoever tries to unlock it; returns the rule's removal. */
export function keepPdfPagesLocked(editor: Editor): () => void {
  return editor.sideEffects.registerBeforeChangeHandler("shape", (_previous, next) =>
    isPdfPageShape(next) && !next.isLocked ? { ...next, isLocked: true } : next,
  );
}
