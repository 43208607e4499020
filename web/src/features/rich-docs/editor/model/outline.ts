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

export const RAIL_WIDTH = 33;
const BAR_WIDTH = 12;
const BUBBLE_MARGIN = 35;

/**
 * The width of entry i's bar while the rail is engaged (hovered or focused) with entry h
 * highlighted: full at h, growing towards it before it, short after it; short when not engaged.
 */
export function railBarWidth(index: number, highlighted: number, engaged: boolean): number {
  if (!engaged || highlighted < 0 || index > highlighted) return BAR_WIDTH;
  if (index === highlighted) return RAIL_WIDTH;
  return Math.round((BAR_WIDTH + 14 * ((index + 1) / (highlighted + 1)) ** 3) * 100) / 100;
}

/** The detail bubble's top: centred on its entry, kept BUBBLE_MARGIN px inside the rail's ends. */
export function bubbleTop(entryCentre: number, bubbleHeight: number, railHeight: number): number {
  const lowest = railHeight - BUBBLE_MARGIN - bubbleHeight;
  return Math.max(BUBBLE_MARGIN, Math.min(entryCentre - bubbleHeight / 2, lowest));
}
