// The screenplay document as Fountain text: one blank line between elements, a dialogue group
// (cue, parentheticals, speech) on consecutive lines. Nothing is escaped, so an action that reads
// like a heading comes back as one; a heading that does not read as one is forced with a ".".
import { rules } from "fountain-js";

import { writeInlineMarkup } from "./inlineMarkup";
import { plainText, runsOf, SPEECH_NODE_TYPES, stringAttr, type ScreenplayDocument, type ScreenplayNode } from "./screenplayDocument";

interface Written {
  type: string;
  text: string;
}

function inline(node: ScreenplayNode): string {
  return writeInlineMarkup(runsOf(node));
}

/** A cue as written: the name upper-cased and its extension in parentheses. */
export function cue(node: ScreenplayNode, dualRight = false): string {
  const extension = stringAttr(node, "extension");
  return `${plainText(node).toUpperCase()}${extension ? ` (${extension})` : ""}${dualRight ? " ^" : ""}`;
}

function sectionLevel(node: ScreenplayNode): number {
  const level = Number(node.attrs?.level);
  return Number.isFinite(level) ? Math.min(3, Math.max(1, Math.trunc(level))) : 1;
}

function writeNode(node: ScreenplayNode, dualRight = false): string {
  if (node.type === "pageBreak") return "===";
  if (node.type === "dualDialogue") return writeDual(node);
  if (!plainText(node).trim()) return "";
  switch (node.type) {
    case "sceneHeading": {
      const number = stringAttr(node, "sceneNumber");
      const heading = inline(node).toUpperCase();
      return `${rules.scene_heading.test(heading) ? "" : "."}${heading}${number ? ` #${number}#` : ""}`;
    }
    case "action":
    case "dialogue":
      return inline(node);
    case "character":
      return cue(node, dualRight);
    case "parenthetical":
      return `(${inline(node)})`;
    case "transition": {
      const text = plainText(node).toUpperCase();
      return text.endsWith("TO:") || text === "FADE OUT." ? text : `> ${text}`;
    }
    case "shot":
      return plainText(node).toUpperCase();
    case "centered":
      return inline(node)
        .split("\n")
        .map((line) => `> ${line} <`)
        .join("\n");
    case "section":
      return `${"#".repeat(sectionLevel(node))} ${inline(node)}`;
    case "synopsis":
      return `= ${inline(node)}`;
    case "note":
      return `[[${inline(node)}]]`;
    default:
      return "";
  }
}

function join(written: Written[]): string {
  let text = "";
  let previous: Written | null = null;
  for (const item of written) {
    if (previous) {
      const sameGroup = SPEECH_NODE_TYPES.has(previous.type) && SPEECH_NODE_TYPES.has(item.type) && item.type !== "character";
      text += sameGroup ? "\n" : "\n\n";
    }
    text += item.text;
    previous = item;
  }
  return text;
}

function writeNodes(nodes: ScreenplayNode[], dualRight = false): string {
  const written: Written[] = [];
  let cueSeen = false;
  for (const node of nodes) {
    const first = dualRight && node.type === "character" && !cueSeen;
    if (node.type === "character") cueSeen = true;
    const text = writeNode(node, first);
    if (text) written.push({ type: node.type, text });
  }
  return join(written);
}

function writeDual(node: ScreenplayNode): string {
  const columns = (node.content ?? []).filter((child) => child.type === "dualDialogueColumn");
  const [leftColumn, rightColumn] = columns;
  if (!leftColumn || !rightColumn) return "";
  const left = writeNodes(leftColumn.content ?? []);
  const right = writeNodes(rightColumn.content ?? [], true);
  return left || right ? `${left}\n\n${right}` : "";
}

export function screenplayToFountain(document: ScreenplayDocument): string {
  return writeNodes(document.content ?? []);
}
