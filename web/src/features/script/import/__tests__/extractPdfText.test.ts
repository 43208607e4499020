// @vitest-environment node
// The page's build of the reader needs a browser; in Node its legacy build and worker stand in.
import { readFileSync } from "node:fs";
import { join } from "node:path";

import { describe, expect, it, vi } from "vitest";

vi.mock("pdfjs-dist", () => import("pdfjs-dist/legacy/build/pdf.mjs"));
vi.mock("pdfjs-dist/build/pdf.worker.min.mjs?url", () => ({ default: "pdfjs-dist/legacy/build/pdf.worker.mjs" }));

import { extractPdfBlocks, extractPdfText } from "../extractPdfText";
import { textPdf } from "./textPdf";

describe("extractPdfText", () => {
  it("reads a text PDF's pages top down into lines", async () => {
    const pdf = textPdf([
      [
        { text: "Ann waits.", x: 108, y: 660 },
        { text: "INT. HOUSE - DAY", x: 108, y: 700 },
        { text: "ANN", x: 252, y: 630 },
        { text: "Go.", x: 180, y: 616 },
      ],
      [{ text: "CUT TO:", x: 400, y: 700 }],
    ]);
    expect(await extractPdfText(pdf)).toBe("INT. HOUSE - DAY\nAnn waits.\nANN\nGo.\nCUT TO:");
  });
});

describe("extractPdfBlocks", () => {
  it("reads the browser test's PDF as its screenplay elements", async () => {
    const pdf = readFileSync(join(import.meta.dirname, "../../../../../../e2e/web/fixtures/script/harbour-watch.pdf"));
    const blocks = await extractPdfBlocks(new Uint8Array(pdf));
    expect(blocks.map((block) => `${block.type}: ${block.content}`)).toEqual([
      "scene-heading: INT. HARBOUR OFFICE - NIGHT",
      "action: Rain on the window. NELL (40s) logs the boats.",
      "character: NELL",
      "dialogue: Six out. Five back.",
      "transition: CUT TO:",
      "scene-heading: EXT. PIER - CONTINUOUS",
      "action: A lantern swings over black water.",
    ]);
  });
});

describe("PDFs without text", () => {
  it.each([
    ["a page without text", textPdf([[]]), "pdf_no_text", "No text could be extracted from this PDF. It looks scanned or image-only."],
    [
      "bytes that are no PDF",
      new TextEncoder().encode("not a pdf at all"),
      "pdf_decode",
      "This PDF could not be opened. It may be corrupted or password-protected.",
    ],
  ])("%s raises %s", async (_, bytes, code, message) => {
    await expect(extractPdfText(bytes)).rejects.toMatchObject({ name: "ScriptImportError", code, message });
  });

  it("keeps text that reads as no element as one action", async () => {
    const blocks = await extractPdfBlocks(textPdf([[{ text: "12.", x: 500, y: 750 }]]));
    expect(blocks.map(({ type, content }) => ({ type, content }))).toEqual([{ type: "action", content: "12." }]);
  });
});
