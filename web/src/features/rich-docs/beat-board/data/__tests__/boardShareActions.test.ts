import { describe, expect, it } from "vitest";
import * as Y from "yjs";

import { boardShareActions, UNTITLED_BEAT_BOARD } from "../useBoardShareActions";

const base = { documentId: "d1", projectId: "p1", title: "Act One", doc: new Y.Doc() };

describe("the beat board's share actions", () => {
  it.each([
    ["an editor", { canEdit: true }, true],
    ["a viewer", { canEdit: false }, false],
    ["an editor before the room is open", { canEdit: true, doc: null }, false],
  ])("%s gets the board's links, and the export only with edit rights and a room", (_, overrides, exports) => {
    const actions = boardShareActions({ ...base, ...overrides });
    expect(actions.documentShareConfig).toEqual({ documentId: "d1", projectId: "p1", documentTitle: "Act One" });
    expect(actions.exportLabel).toBe(exports ? "Export PDF" : undefined);
    expect(typeof actions.exportPdfInline).toBe(exports ? "function" : "undefined");
    if (exports) expect(actions.defaultExportOptions).toEqual({ orientation: "portrait" });
  });

  it("names an untitled board", () => {
    expect(boardShareActions({ ...base, title: "", canEdit: false }).documentShareConfig?.documentTitle).toBe(UNTITLED_BEAT_BOARD);
  });
});
