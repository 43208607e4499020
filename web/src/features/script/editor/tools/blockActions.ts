// What the block actions menu does to one top-level block. Each returns null when the block is
// gone or the change does not fit, so the menu only closes.
import type { EditorState, Transaction } from "@tiptap/pm/state";
import { TextSelection } from "@tiptap/pm/state";

import { topLevelBlockAt } from "./topLevelBlocks";

function blockAt(state: EditorState, pos: number) {
  const block = topLevelBlockAt(state.doc, pos);
  return block && block.pos === pos ? block : null;
}

function insertEmpty(state: EditorState, pos: number, typeName: string, after: boolean): Transaction | null {
  const block = blockAt(state, pos);
  const type = state.schema.nodes[typeName];
  if (!block || !type) return null;
  const at = after ? pos + block.node.nodeSize : pos;
  const tr = state.tr.insert(at, type.create());
  return tr.setSelection(TextSelection.create(tr.doc, at + 1)).scrollIntoView();
}

export const addBeatBefore = (state: EditorState, pos: number) => insertEmpty(state, pos, "synopsis", false);

export const splitSceneAfter = (state: EditorState, pos: number) => insertEmpty(state, pos, "sceneHeading", true);

export function duplicateBlock(state: EditorState, pos: number): Transaction | null {
  const block = blockAt(state, pos);
  if (!block) return null;
  return state.tr.insert(pos + block.node.nodeSize, block.node.copy(block.node.content));
}

export function deleteBlock(state: EditorState, pos: number): Transaction | null {
  const block = blockAt(state, pos);
  const action = state.schema.nodes.action;
  if (!block || !action) return null;
  if (state.doc.childCount === 1) return state.tr.replaceWith(pos, pos + block.node.nodeSize, action.create());
  return state.tr.delete(pos, pos + block.node.nodeSize);
}

// A dragged block moved to target, in one change; null when the target lies within the block.
export function moveBlock(state: EditorState, pos: number, target: number): Transaction | null {
  const block = blockAt(state, pos);
  if (!block) return null;
  const end = pos + block.node.nodeSize;
  if (target >= pos && target <= end) return null;
  const tr = state.tr.delete(pos, end);
  return tr.insert(tr.mapping.map(target), block.node);
}
