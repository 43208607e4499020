// Where an anchor in the screenplay points. The editor counts every top-level block (the block
// index); comments, shot links, jumps and the speaker lookup carry the element index, which counts
// only the blocks with text, so that empty lines added or removed before an anchor do not move it.
// Every conversion between the two goes through here.
import type { ScreenplayDocument, ScreenplayNode } from "./screenplayDocument";

export function hasElementText(text: string): boolean {
  return text.trim() !== "";
}

function nodeText(node: ScreenplayNode): string {
  if (typeof node.text === "string") return node.text;
  return (node.content ?? []).map(nodeText).join("");
}

/** The text of each top-level block, in block order. */
export function topLevelTexts(doc: ScreenplayDocument): string[] {
  return doc.content.map(nodeText);
}

/** The number of elements (blocks with text). */
export function elementCount(texts: readonly string[]): number {
  return texts.filter(hasElementText).length;
}

/**
 * The element index of a block. A blank block anchors at the element that follows it; a block
 * index outside the document has none.
 */
export function elementIndexOfBlock(texts: readonly string[], blockIndex: number): number | null {
  if (!Number.isInteger(blockIndex) || blockIndex < 0 || blockIndex >= texts.length) return null;
  return elementCount(texts.slice(0, blockIndex));
}

/** The block index of an element, or null when the document has fewer elements. */
export function blockIndexOfElement(texts: readonly string[], elementIndex: number): number | null {
  if (!Number.isInteger(elementIndex) || elementIndex < 0) return null;
  let seen = -1;
  for (let index = 0; index < texts.length; index += 1) {
    if (!hasElementText(texts[index] ?? "")) continue;
    seen += 1;
    if (seen === elementIndex) return index;
  }
  return null;
}

/** The text of an element; empty when the document has no such element. */
export function elementText(texts: readonly string[], elementIndex: number): string {
  const blockIndex = blockIndexOfElement(texts, elementIndex);
  return blockIndex === null ? "" : (texts[blockIndex] ?? "");
}
