// The page breaks drawn into the script: a band above the block that starts a page, or a fold
// inside a block that a page breaks through. The page layout decides where they go and hands the
// list in with setPageBreakSpacers; between two lists the decorations follow the edits.
import { Extension } from "@tiptap/core";
import type { Node as PMNode } from "@tiptap/pm/model";
import { Plugin, PluginKey, type EditorState } from "@tiptap/pm/state";
import { Decoration, DecorationSet } from "@tiptap/pm/view";

export const PAGE_BREAK_SPACER_CLASS = "screenplay-page-break-spacer";
export const PAGE_FOLD_CLASS = "screenplay-page-fold";
const PAGE_BAND_CLASS = "screenplay-page-band";
const FOLDED_BLOCK_CLASS = "has-page-fold";

export type PageBreakSpacer =
  // pos: just before the block that starts the page.
  | { kind: "block"; pos: number; pageNumber: number }
  // pos: the start of the block's content; lineTop: the line's top in the block, unzoomed pixels.
  | { kind: "split"; pos: number; pageNumber: number; lineTop: number };

declare module "@tiptap/core" {
  interface Commands<ReturnType> {
    pageBreakSpacers: {
      setPageBreakSpacers: (spacers: PageBreakSpacer[]) => ReturnType;
    };
  }
}

interface SpacerState {
  // The list last applied, its positions moved along with the edits since.
  spacers: PageBreakSpacer[];
  set: DecorationSet;
}

export const pageBreakSpacersKey = new PluginKey<SpacerState>("pageBreakSpacers");

export function shownPageBreakSpacers(state: EditorState): readonly PageBreakSpacer[] {
  return pageBreakSpacersKey.getState(state)?.spacers ?? [];
}

// A marker drawn by the page itself: no text of the script, never edited, never read aloud.
function pageMark(className: string, pageNumber: number): HTMLElement {
  const mark = document.createElement("span");
  mark.className = className;
  mark.contentEditable = "false";
  mark.setAttribute("aria-hidden", "true");
  mark.dataset.pageNumber = String(pageNumber);
  return mark;
}

function topLevelBlockStartingAt(doc: PMNode, pos: number): PMNode | null {
  if (pos < 0 || pos >= doc.content.size) return null;
  const $pos = doc.resolve(pos);
  return $pos.depth === 0 && $pos.textOffset === 0 ? $pos.nodeAfter : null;
}

function spacerDecorations(doc: PMNode, spacers: readonly PageBreakSpacer[]): Decoration[] {
  const found: Decoration[] = [];
  for (const spacer of spacers) {
    const blockPos = spacer.kind === "block" ? spacer.pos : spacer.pos - 1;
    const node = topLevelBlockStartingAt(doc, blockPos);
    if (!node || node.isAtom) continue;
    const end = blockPos + node.nodeSize;
    const page = spacer.pageNumber;
    if (spacer.kind === "block") {
      found.push(Decoration.node(blockPos, end, { class: PAGE_BREAK_SPACER_CLASS, "data-page-number": String(page) }));
      found.push(
        Decoration.widget(blockPos + 1, () => pageMark(PAGE_BAND_CLASS, page), {
          side: -1,
          key: `page-band-${page}`,
          ignoreSelection: true,
        }),
      );
    } else {
      const lineTop = Math.round(spacer.lineTop * 100) / 100;
      found.push(Decoration.node(blockPos, end, { class: FOLDED_BLOCK_CLASS }));
      found.push(
        Decoration.widget(
          blockPos + 1,
          () => {
            const fold = pageMark(PAGE_FOLD_CLASS, page);
            fold.style.setProperty("--fold-top", `${lineTop}px`);
            return fold;
          },
          { side: -1, key: `page-fold-${page}-${lineTop}`, ignoreSelection: true },
        ),
      );
    }
  }
  return found;
}

export const pageBreakSpacers = Extension.create({
  name: "pageBreakSpacers",
  addCommands() {
    return {
      setPageBreakSpacers:
        (spacers) =>
        ({ tr, dispatch }) => {
          if (dispatch) tr.setMeta(pageBreakSpacersKey, spacers).setMeta("addToHistory", false);
          return true;
        },
    };
  },
  addProseMirrorPlugins() {
    return [
      new Plugin<SpacerState>({
        key: pageBreakSpacersKey,
        state: {
          init: () => ({ spacers: [], set: DecorationSet.empty }),
          apply(tr, old) {
            const spacers = tr.getMeta(pageBreakSpacersKey) as PageBreakSpacer[] | undefined;
            if (spacers) return { spacers, set: DecorationSet.create(tr.doc, spacerDecorations(tr.doc, spacers)) };
            if (!tr.docChanged) return old;
            return {
              spacers: old.spacers.map((spacer) => ({ ...spacer, pos: tr.mapping.map(spacer.pos) })),
              set: old.set.map(tr.mapping, tr.doc),
            };
          },
        },
        props: { decorations: (state) => pageBreakSpacersKey.getState(state)?.set },
      }),
    ];
  },
});
