import { describe, expect, it } from "vitest";

import { scriptPdfRequest, type ExportScriptPdfOptions } from "../scriptPdfRequest";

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
