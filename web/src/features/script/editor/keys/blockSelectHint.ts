// The hint after a block whose line Mod+A selected: the next press selects the whole script. It
// goes with the next change of the document or the selection, and on blur.
import { Plugin, PluginKey, type EditorState, type Transaction } from "@tiptap/pm/state";
import { Decoration, DecorationSet } from "@tiptap/pm/view";

export const BLOCK_SELECT_HINT_TEXT = "Line selected, press again for the whole script";

export const blockSelectHintKey = new PluginKey<DecorationSet>("screenplayBlockSelectHint");

function hintElement(): HTMLElement {
  const hint = document.createElement("span");
  hint.className = "script-select-hint";
  hint.contentEditable = "false";
  hint.setAttribute("role", "status");
  const pill = document.createElement("span");
  pill.className = "script-select-hint-pill";
  pill.textContent = BLOCK_SELECT_HINT_TEXT;
  hint.append(pill);
  return hint;
}

export function showBlockSelectHint(tr: Transaction, pos: number): Transaction {
  return tr.setMeta(blockSelectHintKey, pos);
}

export function isBlockSelectHintShown(state: EditorState): boolean {
  return (blockSelectHintKey.getState(state)?.find().length ?? 0) > 0;
}

export const screenplayBlockSelectHint = new Plugin<DecorationSet>({
  key: blockSelectHintKey,
  state: {
    init: () => DecorationSet.empty,
    apply(tr, hint) {
      const pos: unknown = tr.getMeta(blockSelectHintKey);
      if (typeof pos === "number") {
        return DecorationSet.create(tr.doc, [Decoration.widget(pos, hintElement, { key: "block-select-hint", side: 1 })]);
      }
      if (pos === null || tr.docChanged || tr.selectionSet) return DecorationSet.empty;
      return hint;
    },
  },
  props: {
    decorations: (state) => blockSelectHintKey.getState(state),
    handleDOMEvents: {
      blur(view) {
        if (isBlockSelectHintShown(view.state)) view.dispatch(view.state.tr.setMeta(blockSelectHintKey, null));
        return false;
      },
    },
  },
});
