// The screenplay's elements as every surface outside the editor shows and counts them: the
// top-level blocks of the screenplay document that have text, in order. A Fountain text is read
// into the document first, so an action paragraph over several lines and a forced heading are one
// element each here just as in the editor, and an element index picked, stored or jumped to
// anywhere lands on the same element.
import { newBlockId } from "./blockId";
import { hasElementText } from "./elementIndex";
import { fountainToScreenplay } from "./fountainReader";
import { blockText } from "./pageCount";
import type { ScriptBlock, ScriptBlockType } from "./parseFountain";
import { stringAttr, type ScreenplayDocument, type ScreenplayNode } from "./screenplayDocument";

const SHOWN_TYPES: Record<string, ScriptBlockType> = {
  sceneHeading: "scene-heading",
  character: "character",
  dialogue: "dialogue",
  dualDialogue: "dialogue",
  parenthetical: "parenthetical",
  transition: "transition",
};

export interface SceneListEntry {
  heading: string;
  location: string;
  timeOfDay: string | null;
  elementIndex: number;
  /** The number the editor's gutter shows: the heading's own number, else its place from 1. */
  number: string;
}

function elementContent(node: ScreenplayNode, text: string): string {
  if (node.type === "parenthetical") return `(${text.trim()})`;
  const extension = node.type === "character" ? stringAttr(node, "extension") : null;
  return extension ? `${text.trim()} (${extension})` : text.trim();
}

export function documentElements(doc: ScreenplayDocument): ScriptBlock[] {
  const elements: ScriptBlock[] = [];
  for (const node of doc.content) {
    const text = blockText(node);
    if (!hasElementText(text)) continue;
    elements.push({ id: newBlockId(), type: SHOWN_TYPES[node.type] ?? "action", content: elementContent(node, text) });
  }
  return elements;
}

/** The elements of a stored Fountain text, numbered as the editor numbers that text's document. */
export function textElements(text: string): ScriptBlock[] {
  return documentElements(fountainToScreenplay(text));
}

/** The scene headings of the document with their element indexes and the editor's numbers. */
export function documentScenes(doc: ScreenplayDocument): SceneListEntry[] {
  const scenes: SceneListEntry[] = [];
  let elementIndex = -1;
  for (const node of doc.content) {
    const heading = blockText(node).trim();
    if (!heading) continue;
    elementIndex += 1;
    if (node.type !== "sceneHeading") continue;
    const number = stringAttr(node, "sceneNumber")?.trim() ?? String(scenes.length + 1);
    const at = heading.lastIndexOf(" - ");
    const timeOfDay = at < 0 ? null : heading.slice(at + 3).trim() || null;
    scenes.push({ heading, location: at < 0 ? heading : heading.slice(0, at).trim(), timeOfDay, elementIndex, number });
  }
  return scenes;
}
