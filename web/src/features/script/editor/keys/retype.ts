// Changing an element's type in place, keeping its text. A type not allowed at that place (a scene
// heading inside a dual-dialogue column) changes nothing.
import type { Node as PMNode, NodeType } from "@tiptap/pm/model";
import type { EditorState, Transaction } from "@tiptap/pm/state";

export function currentTextblock(state: EditorState): { node: PMNode; pos: number } | null {
  const { $from } = state.selection;
  if (!$from.parent.isTextblock) return null;
  return { node: $from.parent, pos: $from.before() };
}

// Retypes every textblock touched by the selection; null when nothing could change.
export function retypeSelection(state: EditorState, typeName: string, tr: Transaction = state.tr): Transaction | null {
  const type = state.schema.nodes[typeName];
  if (!type) return null;
  const { from, to } = state.selection;
  let changed = false;
  state.doc.nodesBetween(from, to, (node, pos) => {
    if (!node.isTextblock) return true;
    if (retypeAt(tr, tr.mapping.map(pos), node, type)) changed = true;
    return false;
  });
  return changed ? tr : null;
}

export function retypeAt(tr: Transaction, pos: number, node: PMNode, type: NodeType): boolean {
  if (node.type === type) return false;
  const $pos = tr.doc.resolve(pos);
  const index = $pos.index();
  if (!$pos.parent.canReplaceWith(index, index + 1, type)) return false;
  tr.setNodeMarkup(pos, type, null, node.marks);
  return true;
}
