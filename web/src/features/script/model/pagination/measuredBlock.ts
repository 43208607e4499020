// The pagination engine's records.
export type LayoutBlockType =
  | "sceneHeading"
  | "action"
  | "character"
  | "dialogue"
  | "parenthetical"
  | "transition"
  | "centered"
  | "shot"
  | "note"
  | "section"
  | "synopsis"
  | "pageBreak"
  | "dualDialogue";

export interface MeasuredBlock {
  // Position among the top-level block elements.
  index: number;
  type: LayoutBlockType;
  top: number;
  height: number;
  printed: boolean;
  // Tops of the block's visual lines relative to its first line; known once measured (empty for a
  // block of one line).
  lineTops?: number[];
}

export interface Page {
  pageNumber: number;
  // The block that starts the page, or null when the page starts inside a block (or below one
  // that overflows).
  blockIndex: number | null;
  y: number;
  splitOf?: { blockIndex: number; lineIndex: number };
}

export interface Marker {
  kind: "contd" | "continued";
  blockIndex: number;
  height: number;
  lineIndex?: number;
}

export interface PaginationResult {
  pages: Page[];
  markers: Marker[];
  needsLines: number[];
}

export interface PaginateOptions {
  pageContentHeight: number;
  includeContd: boolean;
  includeContinuedScenes: boolean;
  maxSettlePasses?: number;
}

// Block types that take no room on the printed page: they are shown on screen only, so the
// screen's pages break where the PDF's do.
export const NON_PRINTING_TYPES: ReadonlySet<LayoutBlockType> = new Set(["section", "synopsis", "note"]);
