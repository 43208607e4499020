// Final Draft XML to and from plain screenplay text, through the parsed blocks.
import { fdxFile, fdxParagraph, paragraphText, scriptParagraphs } from "./fdxFormat";
import { stripHtmlToText } from "./htmlText";
import { newBlockId } from "./blockId";
import { parseFountain, type ScriptBlock, type ScriptBlockType } from "./parseFountain";
import { ScriptImportError } from "./scriptImportError";
import { parseXml } from "./xmlDocument";

const PARAGRAPH_TYPES: Record<ScriptBlockType, string> = {
  "scene-heading": "Scene Heading",
  action: "Action",
  character: "Character",
  dialogue: "Dialogue",
  parenthetical: "Parenthetical",
  transition: "Transition",
};

const BLOCK_TYPES: Record<string, ScriptBlockType> = {
  "Scene Heading": "scene-heading",
  Slug: "scene-heading",
  Shot: "scene-heading",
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

const RE_EXPORT_HINT = "Try re-exporting the script from your screenwriting app.";

function escapeText(text: string): string {
  return text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;");
}

export function blocksToFdx(text: string): string {
  const paragraphs = parseFountain(text).map((block) =>
    fdxParagraph(PARAGRAPH_TYPES[block.type] ?? "Action", "", `<Text>${escapeText(stripHtmlToText(block.content))}</Text>`),
  );
  return fdxFile('<?xml version="1.0" encoding="UTF-8"?>', paragraphs);
}

export function fdxToBlocks(xml: string): ScriptBlock[] {
  if (!xml.trim()) throw new ScriptImportError("fdx_empty", "This .fdx file is empty.", RE_EXPORT_HINT);
  let document: Document;
  try {
    document = parseXml(xml);
  } catch (error) {
    throw new ScriptImportError(
      "fdx_invalid_xml",
      "This .fdx file is not valid Final Draft XML.",
      "Open it in Final Draft (or another screenwriting app) and re-export.",
      { cause: error instanceof Error ? error.message : error },
    );
  }
  const blocks: ScriptBlock[] = [];
  for (const paragraph of scriptParagraphs(document)) {
    const content = paragraphText(paragraph);
    if (!content) continue;
    blocks.push({ id: newBlockId(), type: BLOCK_TYPES[(paragraph.getAttribute("Type") ?? "").trim()] ?? "action", content });
  }
  if (!blocks.length) {
    throw new ScriptImportError(
      "fdx_empty",
      "No script content was found in this .fdx file.",
      "Make sure the file actually contains scenes and dialogue, then try again.",
    );
  }
  return blocks;
}
