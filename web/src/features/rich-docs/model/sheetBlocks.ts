// A workbook's sheets, read as rows of cell values, turned into rich-document tables.
import type { RichBlock } from "./richBlocks";

export interface SheetRows {
  name: string;
  rows: unknown[][];
}

function cellText(value: unknown): string {
  if (value === undefined || value === null || value === "") return "";
  if (typeof value === "object") return JSON.stringify(value);
  return String(value);
}

// Every sheet counts for whether headings are shown, also the empty ones that are skipped.
export function sheetsToBlocks(sheets: readonly SheetRows[]): RichBlock[] {
  const blocks: RichBlock[] = [];
  const headed = sheets.length > 1;
  for (const sheet of sheets) {
    if (sheet.rows.length === 0) continue;
    const width = Math.max(...sheet.rows.map((row) => row.length));
    if (headed) blocks.push({ type: "heading", props: { level: 2 }, content: [sheet.name] });
    blocks.push({
      type: "table",
      content: {
        type: "tableContent",
        rows: sheet.rows.map((row) => ({
          cells: Array.from({ length: width }, (_, index) => {
            const text = cellText(row[index]);
            return text === "" ? [] : [text];
          }),
        })),
      },
    });
  }
  return blocks.length > 0 ? blocks : [{ type: "paragraph", content: ["(empty workbook)"] }];
}
