// "Dot points": one bullet at the start of every line whose first text carries the bulletedLines
// style. The bullets are decorations drawn by the editor, not text, so they follow lines (block
// starts and hard breaks) rather than the styled runs a line may be cut into.
import { createExtension } from "@blocknote/core";
import type { Node as ProseMirrorNode } from "@tiptap/pm/model";
import { Plugin, PluginKey } from "@tiptap/pm/state";
import { Decoration, DecorationSet } from "@tiptap/pm/view";

export const BULLETED_LINES_STYLE = "bulletedLines";
const HARD_BREAK = "hardBreak";

/** The document positions where a dot-pointed line's text begins. */
export function bulletedLineStarts(doc: ProseMirrorNode): number[] {
  const starts: number[] = [];
  doc.descendants((node, position) => {
    if (!node.isTextblock) return true;
    let lineStart = true;
    node.forEach((child, offset) => {
      if (child.type.name === HARD_BREAK) {
        lineStart = true;
        return;
      }
      if (lineStart && child.isText && child.text?.trim() && child.marks.some((mark) => mark.type.name === BULLETED_LINES_STYLE)) {
        starts.push(position + 1 + offset);
      }
      if (!child.isText || child.text?.trim()) lineStart = false;
    });
    return false;
  });
  return starts;
}

function bulletAt(position: number): Decoration {
  return Decoration.widget(
    position,
    () => {
      const bullet = document.createElement("span");
      bullet.className = "rk-bulleted-line";
      bullet.textContent = "•\u00a0";
      bullet.contentEditable = "false";
      return bullet;
    },
    { side: -1, key: "rk-bulleted-line", ignoreSelection: true },
  );
}

const markers = (doc: ProseMirrorNode) => DecorationSet.create(doc, bulletedLineStarts(doc).map(bulletAt));
const KEY = new PluginKey<DecorationSet>("rk-bulleted-line-markers");

export const bulletedLineMarkers = createExtension(() => ({
  key: "bulletedLineMarkers",
  prosemirrorPlugins: [
    new Plugin<DecorationSet>({
      key: KEY,
      state: {
        init: (_, state) => markers(state.doc),
        apply: (transaction, previous) => (transaction.docChanged ? markers(transaction.doc) : previous),
      },
      props: { decorations: (state) => KEY.getState(state) },
    }),
  ],
}));
