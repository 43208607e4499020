import { describe, expect, it } from "vitest";

import { sheetsToBlocks } from "../sheetBlocks";

describe("sheetsToBlocks", () => {
  it("makes one table without a heading from a single sheet, padding short rows", () => {
    expect(sheetsToBlocks([{ name: "Sheet1", rows: [["Item", "Qty"], ["Tape"], [{ a: 1 }, 0]] }])).toEqual([
      {
        type: "table",
        content: {
          type: "tableContent",
          rows: [{ cells: [["Item"], ["Qty"]] }, { cells: [["Tape"], []] }, { cells: [['{"a":1}'], ["0"]] }],
        },
      },
    ]);
  });

  it("heads each sheet when the workbook has several, also when one of them is empty", () => {
    const blocks = sheetsToBlocks([
      { name: "Empty", rows: [] },
      { name: "Gear", rows: [["Lens"]] },
    ]);
    expect(blocks.map((block) => block.type)).toEqual(["heading", "table"]);
    expect(blocks[0]).toEqual({ type: "heading", props: { level: 2 }, content: ["Gear"] });
  });

  it("says when no sheet had rows", () => {
    expect(sheetsToBlocks([{ name: "Sheet1", rows: [] }])).toEqual([{ type: "paragraph", content: ["(empty workbook)"] }]);
  });
});
