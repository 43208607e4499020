// The screenplay document as Final Draft XML.
import { fdxFile, fdxParagraph } from "./fdxFormat";
import {
  hasMark,
  plainText,
  runsOf,
  stringAttr,
  UPPERCASE_NODE_TYPES,
  type ScreenplayDocument,
  type ScreenplayNode,
} from "./screenplayDocument";
import { emptyTailStart } from "./trailingHeadings";
import { escapeXml } from "./xmlDocument";

const DECLARATION = '<?xml version="1.0" encoding="UTF-8" standalone="no" ?>';

const PARAGRAPH_TYPES: Record<string, string> = {
  sceneHeading: "Scene Heading",
  action: "Action",
  character: "Character",
  dialogue: "Dialogue",
  parenthetical: "Parenthetical",
  transition: "Transition",
  shot: "Shot",
  centered: "Action",
  section: "Action",
  synopsis: "Action",
  note: "Action",
};

function textElement(text: string, style = ""): string {
  return `<Text${style ? ` Style="${style}"` : ""}>${escapeXml(text)}</Text>`;
}

function styledTexts(node: ScreenplayNode): string {
  const upper = UPPERCASE_NODE_TYPES.has(node.type);
  const texts = runsOf(node)
    .filter((run) => run.text !== "")
    .map((run) => {
      const style = (["bold", "italic", "underline"] as const)
        .filter((mark) => hasMark(run, mark))
        .map((mark) => mark.charAt(0).toUpperCase() + mark.slice(1))
        .join("+");
      return textElement(upper ? run.text.toUpperCase() : run.text, style);
    });
  return texts.join("") || "<Text></Text>";
}

function paragraphsOf(node: ScreenplayNode, inDual: boolean): string[] {
  if (node.type === "pageBreak") {
    return ['    <Paragraph Type="Action"></Paragraph>', '    <Paragraph Type="Action" StartsNewPage="Yes"></Paragraph>'];
  }
  if (node.type === "dualDialogue") {
    const columns = (node.content ?? []).filter((child) => child.type === "dualDialogueColumn");
    if (columns.length < 2) return [];
    return columns.slice(0, 2).flatMap((column) => (column.content ?? []).flatMap((child) => paragraphsOf(child, true)));
  }
  const type = PARAGRAPH_TYPES[node.type];
  if (!type) return [];
  switch (node.type) {
    case "sceneHeading": {
      const number = stringAttr(node, "sceneNumber");
      return [fdxParagraph(type, number ? ` Number="${escapeXml(number.trim())}"` : "", styledTexts(node))];
    }
    case "character": {
      const extension = stringAttr(node, "extension");
      const cue = `${plainText(node)}${extension ? ` (${extension})` : ""}`.toUpperCase();
      return [fdxParagraph(inDual ? "Character (Dual)" : type, "", textElement(cue))];
    }
    case "parenthetical":
      return [fdxParagraph(type, "", textElement(`(${plainText(node)})`))];
    case "centered":
      return [fdxParagraph(type, ' Alignment="Center"', styledTexts(node))];
    default:
      return [fdxParagraph(type, "", styledTexts(node))];
  }
}

const isEmptyHeading = (node: ScreenplayNode) => node.type === "sceneHeading" && !plainText(node).trim();

export function screenplayToFdx(document: ScreenplayDocument): string {
  const nodes = document.content ?? [];
  // The editor keeps an empty heading at the end to type the next scene into; it is no scene.
  const printed = nodes.slice(0, emptyTailStart(nodes, isEmptyHeading));
  return `${fdxFile(
    DECLARATION,
    printed.flatMap((node) => paragraphsOf(node, false)),
  )}\n`;
}
