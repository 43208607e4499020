import { readFileSync } from "node:fs";
import { join } from "node:path";

import { describe, expect, it } from "vitest";

import { scriptPdfRequest, type ExportScriptPdfOptions } from "../scriptPdfRequest";
import type { PrintLine } from "../../model/scriptPrintLines";

const stamp = { exportDate: "2026-12-17", exportedBy: "Nell Ward" };
const titled = { title: "Harbour Watch", subtitle: "", authors: [""], basedOn: "", leftContact: "", rightContact: "", image: "" };
const text = "INT. PIER - NIGHT\n\nRain <b>hard</b>.";

describe("scriptPdfRequest", () => {
  it("sends the parsed lines, the stamp and the defaults", () => {
    expect(scriptPdfRequest(text, undefined, {}, stamp)).toEqual({
      templateType: "script",
      data: {
        project: { name: "Untitled Script" },
        lines: [
          { type: "scene-heading", content: "INT. PIER - NIGHT" },
          { type: "action", content: "Rain hard." },
        ],
        pdfOptions: { titlePage: false, sceneNumbers: true, font: "Courier", watermark: "", contd: true },
        titlePage: null,
        exportDate: "2026-12-17",
        exportedBy: "Nell Ward",
      },
      filename: "script.pdf",
      exactFileName: true,
      orientation: "portrait",
      pageSize: "letter",
    });
  });

  it.each<[string, ExportScriptPdfOptions, Record<string, unknown>]>([
    ["a title page with content", { pdfOptions: { titlePage: true }, titlePageData: titled }, { titlePage: true }],
    [
      "a title page asked for without content",
      { pdfOptions: { titlePage: true }, titlePageData: { ...titled, title: " " } },
      { titlePage: false },
    ],
    ["a title page with content not asked for", { pdfOptions: { titlePage: false }, titlePageData: titled }, { titlePage: false }],
    ["no scene numbers and no marks", { pdfOptions: { sceneNumbers: false, contd: false } }, { sceneNumbers: false, contd: false }],
    ["a trimmed watermark", { pdfOptions: { watermark: "  DRAFT  " } }, { watermark: "DRAFT" }],
    ["a font by the panel's id", { pdfOptions: { font: "courier-new" } }, { font: "Courier New" }],
    ["a font by name", { pdfOptions: { font: "Courier Prime" } }, { font: "Courier Prime" }],
    ["a font the service does not print", { pdfOptions: { font: "Papyrus" } }, { font: "Courier" }],
  ])("carries %s", (_, options, pdfOptions) => {
    expect(scriptPdfRequest(text, "x.pdf", options, stamp).data.pdfOptions).toMatchObject(pdfOptions);
  });

  const linesOf = (source: string) => scriptPdfRequest(source, undefined, {}, stamp).data.lines as { type: string; content: string }[];
  const heading = { type: "scene-heading", content: "INT. A" };

  it.each<[string, string, PrintLine[]]>([
    ["a section", "# Act One\n\nINT. A", [heading]],
    ["a synopsis", "INT. A\n\n= Sums it up.", [heading]],
    ["a note", "INT. A\n\n[[Fix this.]]", [heading]],
    ["boneyard", "INT. A\n\n/* Gone.\n\nStill gone. */\n\nStays.", [heading, { type: "action", content: "Stays." }]],
    ["a title page", "Title: Night\nAuthor: Ada Quill\n\nINT. A", [heading]],
    [
      "a double-extension cue",
      "INT. A\n\nHARRY (V.O.) (CONT'D)\nHello.",
      [heading, { type: "character", content: "HARRY (V.O.) (CONT'D)" }, { type: "dialogue", content: "Hello." }],
    ],
    [
      "emphasis, a scene number, centred lines and a page break",
      "INT. A #4#\n\nRain **hard**.\n\n> THE <\n> END <\n\n===\n\nEXT. B",
      [
        { type: "scene-heading", content: "INT. A #4#" },
        { type: "action", content: "Rain **hard**." },
        { type: "centered", content: "THE\nEND" },
        { type: "page-break", content: "" },
        { type: "scene-heading", content: "EXT. B" },
      ],
    ],
    [
      "a dual dialogue, left column first, each line naming its column",
      "ANN\nLeft.\n\nBEN ^\nRight.",
      [
        { type: "character", content: "ANN", column: "left" },
        { type: "dialogue", content: "Left.", column: "left" },
        { type: "character", content: "BEN", column: "right" },
        { type: "dialogue", content: "Right.", column: "right" },
      ],
    ],
  ])("prints %s as the script shows it", (_, source, expected) => {
    expect(linesOf(source)).toEqual(expected);
  });

  it.each(["brick_and_steel.fountain", "birthdayParty.fountain"])("prints no markup of what does not print in %s", (name) => {
    const source = readFileSync(join(import.meta.dirname, "../../model/__tests__/fixtures", name), "utf8");
    const lines = linesOf(source);
    expect(lines.length).toBeGreaterThan(20);
    for (const line of lines) expect(line.content).not.toMatch(/^(?:#|=(?!==)|\[\[|\/\*|Title:|Author:|Contact:)/);
    expect(lines.filter((line) => line.type === "character").map((line) => line.content)).toContain(
      name === "birthdayParty.fountain" ? "HARRY (V.O.) (CONT'D)" : "BRICK",
    );
  });

  it("passes name, page size, brand and project through", () => {
    const brandData = { logo_url: null, primary_color: "#123456", font_family: null, name: "Tide Films", custom_branding: true };
    const request = scriptPdfRequest(
      text,
      "Harbour-script.pdf",
      { projectName: " Harbour ", pageSize: "a4", brandData, projectId: "p1" },
      stamp,
    );
    expect(request).toMatchObject({
      filename: "Harbour-script.pdf",
      pageSize: "a4",
      brandData,
      projectId: "p1",
      data: { project: { name: "Harbour" } },
    });
  });
});
