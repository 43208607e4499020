// What the format bubble hands to comments and shot creation: the selected text, blocks separated
// by line ends, and the block index where the selection starts.
import type { EditorState } from "@tiptap/pm/state";

export function selectedText(state: EditorState): string {
  const { from, to } = state.selection;
  return state.doc.textBetween(from, to, "\n");
}

export function selectionBlockIndex(state: EditorState): number {
  return state.selection.$from.index(0);
}
