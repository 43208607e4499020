// The screenplay's elements as the PDF service's script template prints them: only what prints
// (sections, synopses and notes never do), each with its text in emphasis markup. The lines of a
// dual dialogue name their column, and the template prints the two side by side.
import { cue } from "./fountainWriter";
import { writeInlineMarkup } from "./inlineMarkup";
import { plainText, runsOf, stringAttr, type ScreenplayDocument, type ScreenplayNode } from "./screenplayDocument";

export interface PrintLine {
  type: string;
  content: string;
  column?: "left" | "right";
}

const inline = (node: ScreenplayNode) => writeInlineMarkup(runsOf(node));

function printLine(node: ScreenplayNode): PrintLine | null {
  if (node.type === "pageBreak") return { type: "page-break", content: "" };
  if (!plainText(node).trim()) return null;
  switch (node.type) {
    case "sceneHeading": {
      const number = stringAttr(node, "sceneNumber");
      return { type: "scene-heading", content: `${inline(node)}${number ? ` #${number}#` : ""}` };
    }
    case "action":
    case "dialogue":
    case "centered":
      return { type: node.type, content: inline(node) };
    case "character":
      return { type: "character", content: cue(node) };
    case "parenthetical":
      return { type: "parenthetical", content: `(${inline(node)})` };
    case "transition":
      return { type: "transition", content: plainText(node) };
    case "shot":
      return { type: "action", content: inline(node).toUpperCase() };
    default:
      return null;
  }
}

const COLUMNS = ["left", "right"] as const;

function linesOf(nodes: ScreenplayNode[]): PrintLine[] {
  return nodes.flatMap((node) => {
    if (node.type === "dualDialogue") {
      return (node.content ?? [])
        .slice(0, 2)
        .flatMap((column, at) => linesOf(column.content ?? []).map((line) => ({ ...line, column: COLUMNS[at] })));
    }
    const line = printLine(node);
    return line ? [line] : [];
  });
}

export function screenplayPrintLines(document: ScreenplayDocument): PrintLine[] {
  return linesOf(document.content ?? []);
}
