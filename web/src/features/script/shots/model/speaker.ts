// The character speaking at an element: dialogue and parentheticals belong to the cue above them.
import { elementIndexOfBlock, hasElementText, topLevelTexts } from "../../model/elementIndex";
import { plainText, type ScreenplayDocument, type ScreenplayNode } from "../../model/screenplayDocument";

const SPEECH_BODY = new Set(["dialogue", "parenthetical"]);

export function speakerAt(doc: ScreenplayDocument, elementIndex: number): string | null {
  const texts = topLevelTexts(doc);
  const elements: ScreenplayNode[] = doc.content.filter((_, index) => hasElementText(texts[index] ?? ""));
  const at = elements[elementIndex];
  if (!at || !SPEECH_BODY.has(at.type)) return null;
  for (let index = elementIndex - 1; index >= 0; index -= 1) {
    const node = elements[index];
    if (!node) break;
    if (node.type === "character")
      return (
        plainText(node)
          .replace(/\s*\([^()]*\)\s*$/, "")
          .trim() || null
      );
    if (!SPEECH_BODY.has(node.type)) break;
  }
  return null;
}

export interface SelectionAnchor {
  elementIndex: number | null;
  detectedCharacter: string | null;
}

/** Where a selection starting in the editor's block `blockIndex` is anchored, and who speaks there. */
export function selectionAnchor(doc: ScreenplayDocument, blockIndex: number): SelectionAnchor {
  const elementIndex = elementIndexOfBlock(topLevelTexts(doc), blockIndex);
  return { elementIndex, detectedCharacter: elementIndex === null ? null : speakerAt(doc, elementIndex) };
}
