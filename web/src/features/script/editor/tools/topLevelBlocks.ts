// Top-level blocks by position: the block index that comments, shots and the block menu pass.
import type { Node as PMNode } from "@tiptap/pm/model";

import { hasElementText } from "../../model/elementIndex";

export interface TopLevelBlock {
  node: PMNode;
  pos: number;
  index: number;
}

export function topLevelBlockAt(doc: PMNode, pos: number): TopLevelBlock | null {
  if (pos < 0 || pos > doc.content.size) return null;
  const $pos = doc.resolve(pos);
  if ($pos.depth === 0) {
    const index = $pos.index(0);
    const node = doc.maybeChild(index);
    return node && $pos.textOffset === 0 ? { node, pos: $pos.posAtIndex(index, 0), index } : null;
  }
  return { node: $pos.node(1), pos: $pos.before(1), index: $pos.index(0) };
}

// The element index: the position among the top-level blocks whose text is not blank.
export function blockOfElementIndex(doc: PMNode, elementIndex: number): TopLevelBlock | null {
  let seen = -1;
  let found: TopLevelBlock | null = null;
  doc.forEach((node, offset, index) => {
    if (found || !hasElementText(node.textContent)) return;
    seen += 1;
    if (seen === elementIndex) found = { node, pos: offset, index };
  });
  return found;
}
