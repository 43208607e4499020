// Where a shot's link sits in the screenplay. A link stores the element indexes it was made on
// and the excerpt of its text; when elements were added or removed above it, the indexes no
// longer start at that text, so the link is found again by its first line, the element starting
// with that line nearest the stored place winning. A link whose text is gone keeps its stored
// indexes.
import type { ScriptBlock } from "@/features/script/model/parseFountain";

export interface StoredLinkRange {
  start_char: number | null;
  end_char: number | null;
  beat_label: string | null;
}

export interface ElementRange {
  start: number;
  end: number;
}

const EXCERPT_LIMIT = 200;

/** The excerpt stored with a link: trimmed, at most 200 characters, null when empty. */
export function linkExcerpt(text: string): string | null {
  const trimmed = text.trim();
  return trimmed === "" ? null : trimmed.slice(0, EXCERPT_LIMIT);
}

/** "Line 8" for one element, "Lines 8-13" for several; users count from 1. */
export function linkLinesLabel(start: number, end: number): string {
  return start === end ? `Line ${start + 1}` : `Lines ${start + 1}-${end + 1}`;
}

const firstLine = (text: string) => text.split("\n")[0]?.trim() ?? "";

export function resolveLinkRange(blocks: readonly ScriptBlock[], link: StoredLinkRange): ElementRange | null {
  if (link.start_char === null) return null;
  const start = link.start_char;
  const end = Math.max(start, link.end_char ?? start);
  const anchor = link.beat_label ? firstLine(link.beat_label) : "";
  const startsWithAnchor = (block: ScriptBlock | undefined) => block !== undefined && firstLine(block.content) === anchor;
  if (anchor === "" || startsWithAnchor(blocks[start])) return { start, end };
  let best: number | null = null;
  blocks.forEach((block, index) => {
    if (!startsWithAnchor(block)) return;
    if (best === null || Math.abs(index - start) < Math.abs(best - start)) best = index;
  });
  if (best === null) return { start, end };
  return { start: best, end: best + (end - start) };
}

/**
 * The scene heading an element lies under: its text and its place among the headings (from 0),
 * or null before the first heading.
 */
export function headingAt(blocks: readonly ScriptBlock[], index: number): { heading: string; ordinal: number } | null {
  let found: { heading: string; ordinal: number } | null = null;
  let ordinal = -1;
  for (let i = 0; i <= Math.min(index, blocks.length - 1); i += 1) {
    const block = blocks[i];
    if (block?.type !== "scene-heading") continue;
    ordinal += 1;
    found = { heading: block.content.trim(), ordinal };
  }
  return found;
}
