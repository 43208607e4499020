// The outline of a document: its non-empty headings, nested ones included, in document order.
import type { DocumentBlock, InlineItem } from "./documentContent";
import { walkBlocks } from "./documentContent";

export interface OutlineEntry {
  id: string;
  level: number;
  text: string;
}

function plainText(content: readonly InlineItem[]): string {
  return content
    .map((item) => {
      if (item.type === "text") return String((item as { text?: unknown }).text ?? "");
      if (item.type === "link") return ((item as { content?: { text?: string }[] }).content ?? []).map((t) => t.text ?? "").join("");
      return item.type === "hardBreak" ? " " : "";
    })
    .join("")
    .trim();
}

export function outlineEntries(blocks: readonly DocumentBlock[]): OutlineEntry[] {
  const entries: OutlineEntry[] = [];
  for (const block of walkBlocks(blocks)) {
    if (block.type !== "heading" || !block.id || !Array.isArray(block.content)) continue;
    const text = plainText(block.content);
    const level = Math.round(Number(block.props?.level));
    if (text) entries.push({ id: block.id, level: level >= 1 && level <= 6 ? level : 1, text });
  }
  return entries;
}

export const sameOutline = (a: readonly OutlineEntry[], b: readonly OutlineEntry[]) =>
  a.length === b.length && a.every((entry, i) => entry.id === b[i]!.id && entry.level === b[i]!.level && entry.text === b[i]!.text);

/** The entry the reader is at: the last heading at or above the line 24 px below the top. */
export function activeEntry(tops: readonly number[], scrollTop: number, scrollMax: number, containerTop: number): number {
  const known = tops.map((top, index) => ({ top, index })).filter(({ top }) => Number.isFinite(top));
  if (known.length === 0) return -1;
  if (scrollTop >= scrollMax - 1) return known.at(-1)!.index;
  let best = -1;
  for (const { top, index } of known) if (top <= containerTop + 24 && (best < 0 || top >= tops[best]!)) best = index;
  if (best >= 0) return best;
  return scrollTop <= 1 ? known[0]!.index : -1;
}
