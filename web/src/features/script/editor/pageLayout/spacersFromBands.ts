// Where the page layout's bands go in the document: a band with a start block puts its spacer
// just before that block, a page that begins inside a block puts a fold at the block's start.
import type { EditorView } from "@tiptap/pm/view";

import type { PageBand } from "../../layout/pageBands";
import type { PageBreakSpacer } from "./pageBreakSpacers";

// The position just before the top-level block drawn by the element, or null when the element
// is not one of the editor's blocks.
function blockPosOf(view: EditorView, element: Element): number | null {
  try {
    const $pos = view.state.doc.resolve(view.posAtDOM(element, 0));
    return $pos.depth >= 1 ? $pos.before(1) : null;
  } catch {
    return null;
  }
}

export function spacersFromBands(view: EditorView, bands: readonly PageBand[]): PageBreakSpacer[] {
  const spacers: PageBreakSpacer[] = [];
  for (const band of bands.slice(1)) {
    if (band.element) {
      const pos = blockPosOf(view, band.element);
      if (pos !== null) spacers.push({ kind: "block", pos, pageNumber: band.pageNumber });
    } else if (band.splitAt) {
      const pos = blockPosOf(view, band.splitAt.element);
      if (pos !== null) spacers.push({ kind: "split", pos: pos + 1, pageNumber: band.pageNumber, lineTop: band.splitAt.lineTop });
    }
  }
  return spacers;
}

// Two lists with the same signature draw the same decorations.
export function spacerSignature(spacers: readonly PageBreakSpacer[]): string {
  return spacers
    .map((spacer) =>
      spacer.kind === "block" ? `b${spacer.pos}:${spacer.pageNumber}` : `s${spacer.pos}:${spacer.pageNumber}:${Math.round(spacer.lineTop)}`,
    )
    .join("|");
}
