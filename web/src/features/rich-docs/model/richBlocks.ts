// The block shapes an import writes into a rich document.
export type TextStyles = Partial<Record<"bold" | "italic" | "underline" | "strike" | "code", true>>;

export interface StyledText {
  type: "text";
  text: string;
  styles: TextStyles;
}

export type InlineItem = string | StyledText;

export interface TableRow {
  cells: InlineItem[][];
}

export type RichBlock =
  | { type: "paragraph"; content: InlineItem[] }
  | { type: "heading"; props: { level: 1 | 2 | 3 }; content: InlineItem[] }
  | { type: "bulletListItem" | "numberedListItem"; content: InlineItem[]; children: RichBlock[] }
  | { type: "table"; content: { type: "tableContent"; rows: TableRow[] } }
  | { type: "image"; props: { url: string } };
