// Final Draft XML into the screenplay document.
import { splitCharacterExtension } from "./characterExtension";
import { paragraphText, paragraphTexts, scriptParagraphs } from "./fdxFormat";
import {
  emptyScreenplay,
  textElement,
  textRun,
  type MarkType,
  type ScreenplayDocument,
  type ScreenplayNode,
  type TextElementType,
} from "./screenplayDocument";
import { parseXml, XmlParseError } from "./xmlDocument";

const NODE_TYPES: Record<string, TextElementType> = {
  "Scene Heading": "sceneHeading",
  Slug: "sceneHeading",
  Shot: "shot",
  Action: "action",
  General: "action",
  "Cast List": "action",
  Character: "character",
  "Character (Dual)": "character",
  Dialogue: "dialogue",
  Lyrics: "dialogue",
  Singing: "dialogue",
  Parenthetical: "parenthetical",
  Transition: "transition",
};

const STYLE_MARKS = new Set<MarkType>(["bold", "italic", "underline"]);

function runsOf(paragraph: Element) {
  return paragraphTexts(paragraph)
    .filter((text) => text.textContent)
    .map((text) => {
      const styles = (text.getAttribute("Style") ?? "").toLowerCase().split(/[\s+,]+/);
      return textRun(
        text.textContent ?? "",
        styles.filter((style): style is MarkType => STYLE_MARKS.has(style as MarkType)),
      );
    });
}

function nodeOf(paragraph: Element): ScreenplayNode {
  let type = NODE_TYPES[(paragraph.getAttribute("Type") ?? "").trim()] ?? "action";
  if (type === "action" && (paragraph.getAttribute("Alignment") ?? "").toLowerCase() === "center") type = "centered";
  if (type === "character") {
    const { name, extension } = splitCharacterExtension(paragraphText(paragraph));
    return textElement("character", [textRun(name)], { extension });
  }
  if (type === "parenthetical") {
    const text = paragraphText(paragraph);
    return textElement("parenthetical", [textRun(text.startsWith("(") && text.endsWith(")") ? text.slice(1, -1) : text)]);
  }
  if (type === "sceneHeading") {
    return textElement("sceneHeading", runsOf(paragraph), { sceneNumber: paragraph.getAttribute("Number")?.trim() || null });
  }
  return textElement(type, runsOf(paragraph));
}

export function fdxToScreenplay(xml: string): ScreenplayDocument {
  if (!xml.trim()) return emptyScreenplay();
  let document: Document;
  try {
    document = parseXml(xml);
  } catch (error) {
    if (error instanceof XmlParseError) throw new Error(`FDX parse failed: ${error.message}`, { cause: error });
    throw error;
  }
  const content: ScreenplayNode[] = [];
  for (const paragraph of scriptParagraphs(document)) {
    if ((paragraph.getAttribute("StartsNewPage") ?? "").toLowerCase() === "yes") content.push({ type: "pageBreak" });
    const node = nodeOf(paragraph);
    if (node.content?.length) content.push(node);
  }
  return content.length ? { type: "doc", content } : emptyScreenplay();
}
