import { describe, expect, it } from "vitest";

import { fdxToBlocks } from "../../model/fdxBlocks";
import { ScriptImportError } from "../../model/scriptImportError";
import { IMPORT_FAILURES, importErrorDetails, importFailure, toImportError } from "../importErrors";
import { createPdfWorkerGate } from "../pdfWorker";

function caught(run: () => unknown): unknown {
  try {
    run();
  } catch (error) {
    return error;
  }
  throw new Error("nothing was thrown");
}

describe("the import failures", () => {
  it.each([
    ["pdfWorkerFailedBefore", "pdf_worker", "Could not start the PDF reader."],
    ["pdfWorkerUnavailable", "pdf_worker", "Could not start the PDF reader (worker failed to load)."],
    ["pdfDecode", "pdf_decode", "This PDF could not be opened. It may be corrupted or password-protected."],
    ["pdfCopyProtected", "pdf_copy_protected", "This PDF has copy protection enabled, so its text cannot be extracted."],
    ["pdfNoText", "pdf_no_text", "No text could be extracted from this PDF. It looks scanned or image-only."],
    ["serverPdfNoText", "pdf_no_text", "PDF parsing didn't yield any text on the server."],
    ["noContent", "fountain_empty", "No script content was found in this file."],
    ["editorNotReady", "fountain_empty", "Editor isn't ready yet. Try again in a moment."],
  ] as const)("%s is %s: %s", (kind, code, message) => {
    const failure = importFailure(kind);
    expect(failure).toBeInstanceOf(ScriptImportError);
    expect(failure).toMatchObject({
      name: "ScriptImportError",
      code,
      message,
      userMessage: message,
      hint: (IMPORT_FAILURES[kind] as { hint?: string }).hint,
    });
  });

  it("lets the server's words replace the sentence", () => {
    expect(importFailure("serverPdfNoText", undefined, "Scanned pages only.").userMessage).toBe("Scanned pages only.");
  });

  it.each<[string, unknown, string]>([
    ["an error", new Error("Disk gone"), "Disk gone"],
    ["a string", "plain words", "plain words"],
    ["anything else", { status: 500 }, "Unexpected error during script import."],
    ["an error without words", new Error(""), "Unexpected error during script import."],
  ])("wraps %s with the support hint and keeps it as the cause", (_, error, message) => {
    const failure = toImportError(error, "pdf_decode");
    expect(failure).toMatchObject({
      code: "pdf_decode",
      userMessage: message,
      hint: "Copy the details and share them with support if this persists.",
    });
    expect(failure.cause).toBe(error);
  });

  it("gives a ScriptImportError back unchanged", () => {
    const failure = importFailure("noContent");
    expect(toImportError(failure)).toBe(failure);
  });
});

describe("importErrorDetails", () => {
  it("lists code, message, hint, file and the cause's stack", () => {
    const cause = new Error("bad xref");
    const details = importErrorDetails(importFailure("pdfDecode", cause), { fileName: "draft.pdf" });
    expect(details.split("\n").slice(0, 5)).toEqual([
      "[Script import] code=pdf_decode",
      "message: This PDF could not be opened. It may be corrupted or password-protected.",
      "hint: Try opening the file in a PDF viewer first, then re-export it.",
      "file: draft.pdf",
      "stack:",
    ]);
    expect(details).toContain("Error: bad xref");
  });

  it("writes a cause without a stack as JSON, and says when it cannot", () => {
    const circular: Record<string, unknown> = {};
    circular.self = circular;
    expect(importErrorDetails(importFailure("editorNotReady", { status: 3 }))).toBe(
      '[Script import] code=fountain_empty\nmessage: Editor isn\'t ready yet. Try again in a moment.\ncause: {"status":3}',
    );
    expect(importErrorDetails(importFailure("noContent", circular)).split("\n").at(-1)).toBe("cause: <unserialisable>");
  });

  it("reports the Final Draft reader's own failures with the parser's words as the cause", () => {
    const failure = caught(() => fdxToBlocks("<FinalDraft><Content>")) as ScriptImportError;
    expect(failure.code).toBe("fdx_invalid_xml");
    expect(importErrorDetails(failure)).toMatch(
      /^\[Script import\] code=fdx_invalid_xml\nmessage: This \.fdx file is not valid Final Draft XML\.\nhint: .+\ncause: ".+"$/,
    );
  });
});

describe("the PDF reader's worker", () => {
  it("fails at once, and says it failed before, after it could not start", () => {
    let attempts = 0;
    const gate = createPdfWorkerGate(() => {
      attempts += 1;
      throw new Error("blocked");
    });
    expect(caught(() => gate.ensure())).toMatchObject({
      code: "pdf_worker",
      message: "Could not start the PDF reader (worker failed to load).",
    });
    const second = caught(() => gate.ensure()) as ScriptImportError;
    expect(second).toMatchObject({ code: "pdf_worker", message: "Could not start the PDF reader." });
    expect((second.cause as Error).message).toBe("blocked");
    expect(attempts).toBe(1);
  });

  it("sets up once, and a failure while reading closes it for the page's life", () => {
    let attempts = 0;
    const gate = createPdfWorkerGate(() => void (attempts += 1));
    gate.ensure();
    gate.ensure();
    expect(attempts).toBe(1);
    expect(gate.fail(new Error("Setting up fake worker failed"))).toMatchObject({
      message: "Could not start the PDF reader (worker failed to load).",
    });
    expect(caught(() => gate.ensure())).toMatchObject({ message: "Could not start the PDF reader." });
  });
});
