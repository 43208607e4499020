import { utils, write } from "@e965/xlsx";
import { Document, ImageRun, Packer, Paragraph, TextRun } from "docx";
import { encode } from "fast-png";
import { describe, expect, it } from "vitest";

import type { RichBlock } from "../../model/richBlocks";
import { parseDocxToBlocknoteBlocks, parseXlsxToBlocknoteBlocks } from "../fileImport";

const PIXEL = encode({ width: 1, height: 1, data: new Uint8Array([200, 30, 30, 255]) });

async function docxFile(paragraphs: Paragraph[]): Promise<File> {
  const buffer = await Packer.toBuffer(new Document({ sections: [{ children: paragraphs }] }));
  return new File([new Uint8Array(buffer)], "scene.docx");
}

describe("parseDocxToBlocknoteBlocks", () => {
  it("turns a picture inside a paragraph into an image block between the paragraph's text", async () => {
    const file = await docxFile([
      new Paragraph({
        children: [
          new TextRun("Before"),
          new ImageRun({ type: "png", data: PIXEL, transformation: { width: 10, height: 10 } }),
          new TextRun("After"),
        ],
      }),
    ]);
    const blocks = await parseDocxToBlocknoteBlocks(file);
    expect(blocks.map((block) => block.type)).toEqual(["paragraph", "image", "paragraph"]);
    expect(blocks[0]).toEqual({ type: "paragraph", content: ["Before"] });
    expect(blocks[1]).toEqual({ type: "image", props: { url: expect.stringMatching(/^data:image\/png;base64,/) } });
    expect(blocks[2]).toEqual({ type: "paragraph", content: ["After"] });
  });

  it("keeps underlined text underlined", async () => {
    const file = await docxFile([new Paragraph({ children: [new TextRun("Plain "), new TextRun({ text: "marked", underline: {} })] })]);
    expect(await parseDocxToBlocknoteBlocks(file)).toEqual([
      { type: "paragraph", content: ["Plain ", { type: "text", text: "marked", styles: { underline: true } }] },
    ]);
  });
});

const cellsOf = (blocks: RichBlock[]) => (blocks[0]?.type === "table" ? blocks[0].content.rows.map((row) => row.cells) : blocks);

describe("parseXlsxToBlocknoteBlocks", () => {
  it("shows date and time cells as the sheet shows them, numbers as they are", async () => {
    const sheet = utils.aoa_to_sheet([["Shoot day", new Date(2025, 2, 10), 12.5]]);
    sheet["D1"] = { t: "n", v: 0.6041666666666666, z: "h:mm" };
    sheet["!ref"] = "A1:D1";
    const workbook = utils.book_new();
    utils.book_append_sheet(workbook, sheet, "Schedule");
    const file = new File([write(workbook, { type: "array", bookType: "xlsx" })], "schedule.xlsx");
    expect(cellsOf(await parseXlsxToBlocknoteBlocks(file))).toEqual([[["Shoot day"], ["2025-03-10"], ["12.5"], ["14:30"]]]);
  });

  it("keeps the text of a CSV file as written", async () => {
    const file = new File(["When,Takes\n2025-03-10,3\n3/10/2025,04\n"], "log.csv", { type: "text/csv" });
    expect(cellsOf(await parseXlsxToBlocknoteBlocks(file))).toEqual([
      [["When"], ["Takes"]],
      [["2025-03-10"], ["3"]],
      [["3/10/2025"], ["04"]],
    ]);
  });
});
