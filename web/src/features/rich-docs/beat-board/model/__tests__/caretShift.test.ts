import { describe, expect, it } from "vitest";

import { shiftCaret } from "../caretShift";

describe("shiftCaret", () => {
  it.each([
    ["an insertion before", 3, [{ insert: "ab" }], 5],
    ["an insertion at the caret", 3, [{ retain: 3 }, { insert: "x" }], 4],
    ["an insertion after", 3, [{ retain: 4 }, { insert: "x" }], 3],
    ["a deletion before", 5, [{ retain: 1 }, { delete: 2 }], 3],
    ["a deletion around", 4, [{ retain: 2 }, { delete: 5 }], 2],
    ["a deletion after", 2, [{ retain: 3 }, { delete: 1 }], 2],
    ["a replacement before", 6, [{ delete: 2 }, { insert: "xyz" }], 7],
  ])("follows %s", (_name, position, delta, expected) => {
    expect(shiftCaret(position, delta)).toBe(expected);
  });
});
