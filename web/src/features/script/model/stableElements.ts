// The plain-text view's elements: the script's elements with the ids of the previous list taken
// over position by position, so rows keep their identity while the text changes; an empty text
// gives one empty action.
import { newBlockId } from "./blockId";
import type { ScriptBlock } from "./parseFountain";
import { textElements } from "./scriptElements";

export function stableElements(text: string, previous: readonly ScriptBlock[]): ScriptBlock[] {
  const parsed = textElements(text);
  const blocks = parsed.length > 0 ? parsed : [{ id: newBlockId(), type: "action" as const, content: "" }];
  return blocks.map((block, index) => ({ ...block, id: previous[index]?.id ?? block.id }));
}

/** The non-empty contents of elements start to end (clamped to the list), one a line. */
export function elementText(blocks: readonly ScriptBlock[], start: number, end: number): string {
  const from = Math.max(0, Math.min(start, end));
  const to = Math.min(blocks.length - 1, Math.max(start, end));
  return blocks
    .slice(from, to + 1)
    .map((block) => block.content)
    .filter((content) => content.trim() !== "")
    .join("\n");
}
