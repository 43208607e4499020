import { describe, expect, it } from "vitest";

import { boardTypeLabel, documentExportSource, initialSelection, type BoardRow } from "../boardExport";

const row = (fields: Partial<BoardRow>): BoardRow => ({
  id: "d",
  title: "Plan",
  type: "whiteboard",
  content: null,
  thumb_path: null,
  ...fields,
});

describe("documentExportSource", () => {
  it.each([
    [
      "a beat board, with its beats and no picture",
      row({ type: "beatboard", content: { beats: [{ id: "b", title: "Hook" }, { title: "no id" }] } }),
      "data:image/png;base64,AA==",
      { title: "Plan", docType: "beatboard", beats: [{ id: "b", title: "Hook", description: "", color: "" }] },
    ],
    ["a beat board without content", row({ type: "beatboard", title: " " }), null, { title: "Untitled", docType: "beatboard", beats: [] }],
    [
      "a whiteboard with a picture",
      row({}),
      "data:image/png;base64,AA==",
      { title: "Plan", docType: "whiteboard", snapshotDataUrl: "data:image/png;base64,AA==" },
    ],
    ["a diagram without one", row({ type: "diagram" }), null, { title: "Plan", docType: "diagram" }],
  ])("records %s", (_name, board, picture, expected) => {
    expect(documentExportSource(board, picture)).toEqual(expected);
  });
});

describe("boardTypeLabel", () => {
  it.each([
    ["beatboard", "Beat Board"],
    ["richdoc", "Document"],
    ["moodboard", "moodboard"],
  ])("%s is shown as %s", (type, label) => {
    expect(boardTypeLabel(type)).toBe(label);
  });
});

describe("initialSelection", () => {
  const offered = [{ id: "a" }, { id: "b" }, { id: "c" }];
  it.each([
    ["every board without a preselection", undefined, ["a", "b", "c"]],
    ["every board for an empty preselection", new Set<string>(), ["a", "b", "c"]],
    ["the preselected boards in list order", new Set(["c", "a", "gone"]), ["a", "c"]],
  ])("is %s", (_name, preselected, expected) => {
    expect(initialSelection(offered, preselected)).toEqual(expected);
  });
});
