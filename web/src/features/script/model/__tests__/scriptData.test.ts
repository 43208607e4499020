import { describe, expect, it } from "vitest";

import { shouldAutoCreateScript } from "../autoCreateScript";
import { pickCanonicalScript } from "../canonicalScript";
import { scriptSaveErrorText } from "../scriptSaveError";
import { elementText, stableElements } from "../stableElements";

describe("the project's own script", () => {
  it.each([
    [
      "the newest with text, over a newer empty one",
      [
        { id: "new", raw_content: "  " },
        { id: "old", raw_content: "INT. HOUSE" },
      ],
      "old",
    ],
    [
      "the newest when none has text",
      [
        { id: "a", raw_content: "" },
        { id: "b", raw_content: null },
      ],
      "a",
    ],
    [
      "never one a document holds",
      [
        { id: "doc", raw_content: "TEXT", documents: [{ id: "d" }] },
        { id: "own", raw_content: "" },
      ],
      "own",
    ],
    ["one with an empty list of documents", [{ id: "own", raw_content: "X", documents: [] }], "own"],
    ["none without rows", [], null],
  ])("is %s", (_name, rows, expected) => {
    expect(pickCanonicalScript(rows)?.id ?? null).toBe(expected);
  });
});

describe("the save error text", () => {
  it.each([
    [new Error('new row violates row-level security policy for table "scripts"'), "You do not have permission to save this script."],
    [{ message: "permission denied for table scripts" }, "You do not have permission to save this script."],
    [{ message: "Forbidden" }, "You do not have permission to save this script."],
    [new Error("Failed to fetch"), "Failed to fetch"],
    [{ code: "500" }, "Unknown error"],
    ["plain text", "Unknown error"],
  ])("%o reads %s", (error, expected) => {
    expect(scriptSaveErrorText(error)).toBe(expected);
  });
});

it.each([
  [{ canEdit: true, isLoading: false, isError: false, hasScript: false, alreadyAttempted: false }, true],
  [{ canEdit: false, isLoading: false, isError: false, hasScript: false, alreadyAttempted: false }, false],
  [{ canEdit: true, isLoading: true, isError: false, hasScript: false, alreadyAttempted: false }, false],
  [{ canEdit: true, isLoading: false, isError: true, hasScript: false, alreadyAttempted: false }, false],
  [{ canEdit: true, isLoading: false, isError: false, hasScript: true, alreadyAttempted: false }, false],
  [{ canEdit: true, isLoading: false, isError: false, hasScript: false, alreadyAttempted: true }, false],
])("creates the script by itself for %o: %s", (state, expected) => {
  expect(shouldAutoCreateScript(state)).toBe(expected);
});

describe("the plain-text view's elements", () => {
  it("keep their ids position by position while the text changes", () => {
    const first = stableElements("INT. HOUSE - DAY\n\nShe waits.", []);
    const second = stableElements("INT. HOUSE - DAY\n\nShe waits.\n\nHe comes.", first);
    expect(second.map((b) => b.id).slice(0, 2)).toEqual(first.map((b) => b.id));
    expect(second).toHaveLength(3);
    expect(stableElements("", [])).toMatchObject([{ type: "action", content: "" }]);
  });

  it("give the text of a clamped range", () => {
    const blocks = stableElements("INT. HOUSE - DAY\n\nShe waits.\n\nHe comes.", []);
    expect(elementText(blocks, 1, 9)).toBe("She waits.\nHe comes.");
    expect(elementText(blocks, 2, 0)).toBe("INT. HOUSE - DAY\nShe waits.\nHe comes.");
  });
});
