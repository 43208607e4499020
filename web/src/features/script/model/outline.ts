// The numbered list of a screenplay's scene headings.
import { stripHtmlToText } from "./htmlText";
import { parseFountain } from "./parseFountain";
import { FOUNTAIN_SCENE_NUMBER } from "./sceneHeading";
import { plainText, type ScreenplayDocument, type ScreenplayNode } from "./screenplayDocument";
import { emptyTailStart } from "./trailingHeadings";

export const NO_SCENES_OUTLINE = "No scenes found.";

function isEmpty(node: ScreenplayNode): boolean {
  return node.type !== "dualDialogue" && !plainText(node).trim();
}

export function screenplayOutline(document: ScreenplayDocument): string {
  const nodes = document.content ?? [];
  const headings = nodes.slice(0, emptyTailStart(nodes, isEmpty)).filter((node) => node.type === "sceneHeading");
  if (!headings.length) return NO_SCENES_OUTLINE;
  return headings.map((node, i) => `${i + 1}. ${plainText(node).toUpperCase()}`).join("\n");
}

/** The same list from plain screenplay text, each heading as written without its number mark. */
export function textOutline(text: string): string {
  const headings = parseFountain(text).filter((block) => block.type === "scene-heading");
  if (!headings.length) return NO_SCENES_OUTLINE;
  return headings.map((block, i) => `${i + 1}. ${stripHtmlToText(block.content).replace(FOUNTAIN_SCENE_NUMBER, "")}`).join("\n");
}
