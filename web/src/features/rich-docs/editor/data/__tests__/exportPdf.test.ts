import { beforeEach, describe, expect, it, vi } from "vitest";

import { generatePdf } from "@/features/hub/data/pdfExport";
import type { DocumentBlock } from "../../model/documentContent";
import { exportDocumentHtml } from "../exportPdf";

vi.mock("@/features/hub/data/pdfExport", () => ({ generatePdf: vi.fn(async () => ({ success: true })) }));
vi.mock("@/features/hub/data/exportedByName", () => ({ getExportedByName: async () => "Ann Lee" }));

const OPTIONS = { documentTitle: "Notes", projectName: null, filenameStem: "Reelmark_Document", projectId: null };

async function printedBody(blocks: DocumentBlock[]): Promise<string> {
  await exportDocumentHtml(blocks, OPTIONS);
  const html = String((vi.mocked(generatePdf).mock.calls.at(-1)![0].data as { html: string }).html);
  return html.slice(html.indexOf("<body>") + 6, html.indexOf("</body>"));
}

const EMPTY = "<p>This document is empty.</p>";

beforeEach(() => vi.clearAllMocks());

describe("exportDocumentHtml", () => {
  it.each<[string, DocumentBlock[]]>([
    ["no blocks", []],
    ["the editor's one empty paragraph", [{ type: "paragraph", content: [] }]],
    ["paragraphs of spaces only", [{ type: "paragraph", content: [{ type: "text", text: "  " }] }, { type: "paragraph" }]],
  ])("prints that the document is empty for %s", async (_, blocks) => {
    expect(await printedBody(blocks)).toBe(EMPTY);
  });

  it.each<[string, DocumentBlock[], string]>([
    ["text", [{ type: "paragraph", content: [{ type: "text", text: "Scene one" }] }], "Scene one"],
    ["a divider", [{ type: "divider" }], "<hr"],
    [
      "an empty paragraph holding a nested one",
      [{ type: "paragraph", content: [], children: [{ type: "paragraph", content: [{ type: "text", text: "Inner" }] }] }],
      "Inner",
    ],
  ])("prints the blocks of a document with %s", async (_, blocks, expected) => {
    const body = await printedBody(blocks);
    expect(body).not.toContain("This document is empty.");
    expect(body).toContain(expected);
  });
});
