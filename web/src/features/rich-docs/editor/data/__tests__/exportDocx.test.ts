import JSZip from "jszip";
import { describe, expect, it } from "vitest";

import type { DocumentBlock } from "../../model/documentContent";
import { buildDocx, docxColour, docxFileName } from "../exportDocx";

const text = (value: string, styles: Record<string, unknown> = {}) => [{ type: "text", text: value, styles }];

async function documentXml(blocks: DocumentBlock[]): Promise<string> {
  const zip = await JSZip.loadAsync(await (await buildDocx(blocks, "Notes")).arrayBuffer());
  return zip.file("word/document.xml")!.async("string");
}

const paragraphs = (xml: string) =>
  [...xml.matchAll(/<w:p[ >].*?<\/w:p>/gs)].map((p) => [...p[0].matchAll(/<w:t[^>]*>([^<]*)<\/w:t>/g)].map((t) => t[1]).join(""));

describe("buildDocx", () => {
  it("numbers each run of numbered items from 1 and maps deep headings to level 3", async () => {
    const numbered = (value: string): DocumentBlock => ({ type: "numberedListItem", content: text(value) as never });
    const xml = await documentXml([
      numbered("a"),
      numbered("b"),
      numbered("c"),
      { type: "paragraph", content: text("between") as never },
      numbered("d"),
      numbered("e"),
      { type: "heading", props: { level: 5 }, content: text("Deep") as never },
    ]);
    expect(paragraphs(xml)).toEqual(["1. a", "2. b", "3. c", "between", "1. d", "2. e", "Deep"]);
    expect(xml).toContain('<w:pStyle w:val="Heading3"/>');
  });

  it("writes formula results, link addresses, check marks and only hex colours", async () => {
    const xml = await documentXml([
      { type: "paragraph", content: [{ type: "tableFormula", props: { expression: "1+1", result: "2", error: "" } }] as never },
      { type: "paragraph", content: [{ type: "link", href: "https://x.test", content: text("site") }] as never },
      { type: "checkListItem", props: { checked: true }, content: text("done", { textColor: "rgb(12, 34, 56)" }) as never },
      { type: "paragraph", content: text("red", { textColor: "#ff0000" }) as never },
    ]);
    expect(paragraphs(xml)).toEqual(["2", "site (https://x.test)", "☑ done", "red"]);
    expect(xml).toContain('<w:color w:val="FF0000"/>');
    expect(xml).not.toContain("rgb");
  });
});

describe("docx names and colours", () => {
  it.each([
    ["Reelmark_Document", "Reelmark_Document.docx"],
    ["/ / /", "_.docx"],
    ["Night shoot: v2", "Night_shoot_v2.docx"],
  ])("%s is saved as %s", (stem, name) => expect(docxFileName(stem)).toBe(name));

  it.each([
    ["#a1b2c3", "A1B2C3"],
    ["#abc", null],
    ["rgb(1, 2, 3)", null],
  ])("%s is %s", (value, colour) => expect(docxColour(value)).toBe(colour));
});
