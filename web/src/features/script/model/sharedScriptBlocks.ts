// The public script page's body: the frozen text's elements as plain text, each scene heading
// numbered by its position among the headings. Numbers written into the script are not used, so
// a reader's page always counts 1, 2, 3.
import { stripHtmlToText } from "./htmlText";
import { parseFountain, type ScriptBlockType } from "./parseFountain";

export interface SharedScriptBlock {
  key: string;
  type: ScriptBlockType;
  text: string;
  /** The heading's position among the scene headings, from 1; null for other elements. */
  sceneNumber: number | null;
}

export function sharedScriptBlocks(rawContent: string | null | undefined): SharedScriptBlock[] {
  if (!rawContent) return [];
  let scenes = 0;
  return parseFountain(rawContent).map((block, index) => {
    const heading = block.type === "scene-heading";
    if (heading) scenes += 1;
    return { key: `${index}-${block.id}`, type: block.type, text: stripHtmlToText(block.content), sceneNumber: heading ? scenes : null };
  });
}
