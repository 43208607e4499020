// The numbered list of a screenplay's scene headings.
import { fountainToScreenplay } from "./fountainReader";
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

/** The same list from a stored Fountain text, read as the editor reads it. */
export function textOutline(text: string): string {
  return screenplayOutline(fountainToScreenplay(text));
}
