import { describe, expect, it } from "vitest";
import * as Y from "yjs";

import { appendBeats } from "../beatBoardDoc";
import { focusCursor, focusedBeatOf, withChannelFocus } from "../beatFocus";

describe("beat focus cursors", () => {
  const board = () => {
    const doc = new Y.Doc();
    appendBeats(
      doc,
      ["a", "b"].map((id) => ({ id, title: id, description: "", color: "" })),
    );
    return doc;
  };

  it("name the same beat on another copy of the board", () => {
    const doc = board();
    const copy = new Y.Doc();
    Y.applyUpdate(copy, Y.encodeStateAsUpdate(doc));
    const cursor = JSON.parse(JSON.stringify(focusCursor(doc, "b"))) as unknown;
    expect(focusedBeatOf(copy, { cursor })).toBe("b");
  });

  it.each([
    ["no state", null],
    ["no cursor", { user: {} }],
    ["a broken cursor", { cursor: { anchor: { type: "x" } } }],
    ["a cursor into another document", { cursor: focusCursor(board(), "a") }],
  ])("are absent for %s", (_name, state) => {
    expect(focusedBeatOf(board(), state)).toBeNull();
  });

  it("are absent for a missing beat", () => {
    expect(focusCursor(board(), "nope")).toBeNull();
  });
});

describe("withChannelFocus", () => {
  it("keeps the awareness' marks and adds the channel's focus on unmarked beats", () => {
    const marks = withChannelFocus(new Map([["beat-1", "#AAAAAA"]]), [
      { color: "#BBBBBB", focusId: "beat-1" },
      { color: "#CCCCCC", focusId: "beat-2" },
      { color: "#DDDDDD", focusId: null },
    ]);
    expect([...marks]).toEqual([
      ["beat-1", "#AAAAAA"],
      ["beat-2", "#CCCCCC"],
    ]);
  });
});
