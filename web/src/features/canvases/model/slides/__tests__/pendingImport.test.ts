import { describe, expect, it } from "vitest";

import { isImportPending } from "../pendingImport";

describe("isImportPending", () => {
  const deck = { v: 2, totalShapes: 0, slides: [] };
  it.each([
    ["an empty document", {}, null, false],
    ["no content at all", null, null, false],
    ["a stored deck", { pendingPptxImport: deck }, null, true],
    ["an older stored deck", { pendingPptxImport: { v: 1, slides: [] } }, null, true],
    ["an unknown deck version", { pendingPptxImport: { v: 3, slides: [] } }, null, false],
    ["a deck without slides", { pendingPptxImport: { v: 2 } }, null, false],
    ["a running job on this page", { importStatus: "importing" }, "uploading", true],
    ["a failed job and nothing stored", { importStatus: "importing" }, "error", false],
    ["an upload half that never finished", { importStatus: "importing" }, null, false],
  ])("%s", (_case, content, phase, expected) => {
    expect(isImportPending(content, phase)).toBe(expected);
  });
});
