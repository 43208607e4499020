// Mod+A in steps: the first press selects the current line, the next the whole script.
import { AllSelection, TextSelection, type EditorState, type Transaction } from "@tiptap/pm/state";

import { showBlockSelectHint } from "./blockSelectHint";

export function selectLine(state: EditorState): Transaction {
  const { selection } = state;
  const { $from, $to } = selection;
  const all = () => state.tr.setSelection(new AllSelection(state.doc));
  if (!$from.parent.isTextblock || !$from.sameParent($to) || $from.parent.content.size === 0) return all();
  const start = $from.start();
  const end = $from.end();
  if (selection.from === start && selection.to === end) return all();
  return showBlockSelectHint(state.tr.setSelection(TextSelection.create(state.doc, start, end)), end);
}
