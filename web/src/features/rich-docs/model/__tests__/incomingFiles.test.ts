import { describe, expect, it } from "vitest";

import { planIncomingFiles, titleFromFileName, withUploadMimeType } from "../incomingFiles";

const file = (name: string, type = "") => new File(["x"], name, { type, lastModified: 7 });

describe("planIncomingFiles", () => {
  it.each([
    [["notes.docx"], { importable: 1, uploadable: 0, unsupported: 0, navigate: true }],
    [["notes.docx", "still.png"], { importable: 1, uploadable: 1, unsupported: 0, navigate: false }],
    [["budget.xlsx", "old.XLS", "cast.csv"], { importable: 3, uploadable: 0, unsupported: 0, navigate: false }],
    [["deck.pptx"], { importable: 1, uploadable: 0, unsupported: 0, navigate: true }],
    [["scan.pdf", "photo.JPG"], { importable: 0, uploadable: 2, unsupported: 0, navigate: false }],
    [["loop.gif", "readme.txt", "still.png"], { importable: 0, uploadable: 1, unsupported: 2, navigate: false }],
  ])("sorts %j", (names, expected) => {
    const plan = planIncomingFiles(names.map((name) => file(name)));
    expect([plan.importable.length, plan.uploadable.length, plan.unsupported.length, plan.navigateAfterImport]).toEqual([
      expected.importable,
      expected.uploadable,
      expected.unsupported,
      expected.navigate,
    ]);
  });

  it("refuses unsupported files by name, or by count", () => {
    expect(planIncomingFiles([file("loop.gif")]).refusal).toBe("Cannot add loop.gif. Use DOCX, PPTX, XLSX, XLS, CSV, PNG, JPEG or PDF.");
    expect(planIncomingFiles([file("a.gif"), file("b.txt")]).refusal).toBe(
      "Cannot add 2 files. Use DOCX, PPTX, XLSX, XLS, CSV, PNG, JPEG or PDF.",
    );
    expect(planIncomingFiles([file("a.gif")]).isEmpty).toBe(true);
    expect(planIncomingFiles([file("a.png")]).refusal).toBeNull();
  });
});

describe("file names and types", () => {
  it.each([
    ["report.final.docx", "report.final"],
    [".docx", "Untitled"],
    ["  Budget  .xlsx", "Budget"],
    ["noextension", "noextension"],
  ])("titles %s as %s", (name, title) => {
    expect(titleFromFileName(name)).toBe(title);
  });

  it("gives an upload the type of its extension when the browser named none", () => {
    const fixed = withUploadMimeType(file("PHOTO.JPG"));
    expect(fixed.type).toBe("image/jpeg");
    expect(fixed.name).toBe("PHOTO.JPG");
    expect(fixed.lastModified).toBe(7);
    const typed = file("scan.pdf", "application/pdf");
    expect(withUploadMimeType(typed)).toBe(typed);
  });
});
