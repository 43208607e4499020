import { beforeEach, describe, expect, it, vi } from "vitest";

import { fountainToScreenplay } from "../../model/fountainReader";
import { exportFromTopBar } from "../topBarExport";

// Each PDF the top bar asked for, and what the PDF client answers.
const pdf = vi.hoisted(() => ({ calls: [] as unknown[][], result: { success: true } as { success: boolean; cancelled?: boolean } }));
vi.mock("../exportScriptPdf", () => ({
  exportScriptPdf: async (...args: unknown[]) => {
    pdf.calls.push(args);
    return pdf.result;
  },
}));

const document = fountainToScreenplay("INT. ATTIC - DAY #3#\n\nDust.");
const titlePage = { title: "Attic", subtitle: "", authors: ["Nell"], basedOn: "", leftContact: "", rightContact: "", image: "" };

beforeEach(() => {
  pdf.calls = [];
  pdf.result = { success: true };
});

describe("the top bar's PDF", () => {
  it.each([
    [
      "the defaults",
      {},
      null,
      "script.pdf",
      {
        projectName: "Script",
        pageSize: "letter",
        pdfOptions: { titlePage: true, sceneNumbers: true, contd: true, font: undefined, watermark: "" },
      },
    ],
    [
      "the panel's choices",
      {
        format: "pdf",
        includeTitlePage: false,
        includeSceneNumbers: false,
        includeContd: false,
        font: "courier-new",
        watermark: " X ",
        pageSize: "a4",
      },
      titlePage,
      "Attic.pdf",
      {
        projectName: "Attic",
        pageSize: "a4",
        pdfOptions: { titlePage: false, sceneNumbers: false, contd: false, font: "courier-new", watermark: " X " },
      },
    ],
  ])("sends the document's Fountain text with %s", async (_, options, title, fileName, expected) => {
    await exportFromTopBar(options, document, title);
    expect(pdf.calls).toEqual([["INT. ATTIC - DAY #3#\n\nDust.", fileName, { ...expected, titlePageData: title }]]);
  });

  it("keeps the panel open after a failure, not after a closed save dialog", async () => {
    pdf.result = { success: false, cancelled: true };
    await expect(exportFromTopBar({}, document, null)).resolves.toBeUndefined();
    pdf.result = { success: false };
    await expect(exportFromTopBar({}, document, null)).rejects.toThrow("The screenplay's PDF was not made");
  });
});
