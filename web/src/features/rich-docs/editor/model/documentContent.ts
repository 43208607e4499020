// The stored form of a rich document: the JSON snapshot of its blocks in `documents.content`, and
// the block shapes readers of that snapshot (exports, formulas) work with.
import type { RichDocContent } from "../../model/documentRecords";

export interface InlineText {
  type: "text";
  text: string;
  styles?: Record<string, string | boolean | undefined>;
}
export interface InlineLink {
  type: "link";
  href: string;
  content: InlineText[];
}
export interface InlineFormula {
  type: "tableFormula";
  props: { expression?: string; result?: string; error?: string };
}
export type InlineItem = InlineText | InlineLink | InlineFormula | { type: string; [key: string]: unknown };

export interface TableCell {
  type: "tableCell";
  props: {
    backgroundColor?: string;
    textColor?: string;
    textAlignment?: string;
    colspan?: number;
    rowspan?: number;
  };
  content: InlineItem[];
}

export interface TableContent {
  type: "tableContent";
  columnWidths?: (number | null | undefined)[];
  headerRows?: number;
  headerCols?: number;
  rows: { cells: (TableCell | InlineItem[])[] }[];
}

export interface DocumentBlock {
  id?: string;
  type: string;
  props?: Record<string, unknown>;
  content?: InlineItem[] | TableContent;
  children?: DocumentBlock[];
}

const isBlankInline = (content: DocumentBlock["content"]) =>
  content === undefined ||
  (Array.isArray(content) && content.every((item) => item.type === "text" && String(item.text ?? "").trim() === ""));

/** Nothing here would show on paper: the editor keeps an untouched document as one empty paragraph. */
export function isBlankDocument(blocks: readonly DocumentBlock[]): boolean {
  return blocks.every((block) => block.type === "paragraph" && (block.children ?? []).length === 0 && isBlankInline(block.content));
}

/** The blocks of a stored snapshot; none for anything but an envelope with a non-empty list. */
export function readInitialBlocks(content: unknown): DocumentBlock[] | null {
  if (typeof content !== "object" || content === null) return null;
  const envelope = (content as { blocknote?: unknown }).blocknote;
  if (typeof envelope !== "object" || envelope === null) return null;
  const blocks = (envelope as { blocks?: unknown }).blocks;
  return Array.isArray(blocks) && blocks.length > 0 ? (blocks as DocumentBlock[]) : null;
}

export function documentSnapshot(blocks: readonly DocumentBlock[], now: Date): RichDocContent {
  return { blocknote: { version: 1, blocks: [...blocks], snapshotAt: now.toISOString() } };
}

export function normaliseCell(cell: TableCell | InlineItem[]): TableCell {
  if (!Array.isArray(cell)) return cell;
  return {
    type: "tableCell",
    props: { backgroundColor: "default", textColor: "default", textAlignment: "left", colspan: 1, rowspan: 1 },
    content: cell,
  };
}

export function isTableContent(content: DocumentBlock["content"]): content is TableContent {
  return typeof content === "object" && content !== null && !Array.isArray(content) && content.type === "tableContent";
}

/** Every block of the tree, parents before their children. */
export function* walkBlocks(blocks: readonly DocumentBlock[]): Generator<DocumentBlock> {
  for (const block of blocks) {
    yield block;
    if (block.children) yield* walkBlocks(block.children);
  }
}
