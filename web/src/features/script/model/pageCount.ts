// The script page's counts: the page text (one line per top-level block), its words, and the
// page-count estimate used until the pagination engine has measured the pages.
import { plainText, type ScreenplayDocument, type ScreenplayNode } from "./screenplayDocument";

const LINES_PER_PAGE = 55;
const WORDS_PER_PAGE = 250;

/** A block's text; the blocks inside a container (a dual dialogue's columns) one a line. */
export function blockText(node: ScreenplayNode): string {
  if (node.type === "text") return node.text ?? "";
  if (node.content?.some((child) => child.type !== "text")) return node.content.map(blockText).join("\n");
  return plainText(node);
}

/** The document as the page's plain text: the text of each top-level block on a line of its own. */
export function documentPageText(document: ScreenplayDocument): string {
  return document.content.map(blockText).join("\n");
}

export function countWords(text: string): number {
  const trimmed = text.trim();
  return trimmed ? trimmed.split(/\s+/).length : 0;
}

/** Before anything has counted the pages: the words over 250, at least one page for any text. */
export function pagesFromWords(words: number): number {
  return words === 0 ? 0 : Math.max(1, Math.ceil(words / WORDS_PER_PAGE));
}

function linesOf(node: ScreenplayNode): number {
  const characters = plainText(node).length;
  switch (node.type) {
    case "sceneHeading":
      return 3;
    case "action":
      return 1 + Math.ceil(characters / 60) + 1;
    case "character":
    case "transition":
      return 2;
    case "dialogue":
      return Math.max(1, Math.ceil(characters / 35));
    case "parenthetical":
    case "centered":
      return 1;
    default:
      return 0;
  }
}

function countLines(nodes: readonly ScreenplayNode[], start: number): number {
  let lines = start;
  for (const node of nodes) {
    if (node.type === "pageBreak") lines = Math.ceil(lines / LINES_PER_PAGE) * LINES_PER_PAGE;
    else if (node.type === "dualDialogue") {
      for (const column of node.content ?? []) lines = countLines(column.content ?? [], lines);
    } else lines += linesOf(node);
  }
  return lines;
}

export function estimatePageCount(document: ScreenplayDocument): number {
  return Math.max(1, Math.ceil(countLines(document.content, 0) / LINES_PER_PAGE));
}

export interface PageCountSources {
  /** Whether the pagination engine runs (the page-breaks setting). */
  paginating: boolean;
  /** The engine's last count, null until it has counted. */
  enginePages: number | null;
  /** The document the editor last reported, null until it has. */
  document: ScreenplayDocument | null;
  words: number;
}

/** The status bar's page count: the engine's measured pages while it runs, else the estimate. */
export function shownPageCount({ paginating, enginePages, document, words }: PageCountSources): number {
  if (paginating && enginePages !== null) return enginePages;
  return document ? estimatePageCount(document) : pagesFromWords(words);
}
