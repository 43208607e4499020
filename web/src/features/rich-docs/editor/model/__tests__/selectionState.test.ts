import { describe, expect, it } from "vitest";

import { booleanStyleState, blockTypeState, normalizeLinkUrl } from "../selectionState";

describe("booleanStyleState", () => {
  it.each([
    [[true, true], false, "active"],
    [[true, false], false, "mixed"],
    [[false, false], true, "inactive"],
    [[], true, "active"],
    [[], false, "inactive"],
  ] as const)("%o (typing %s) is %s", (pieces, typing, expected) => {
    expect(booleanStyleState(pieces, typing)).toBe(expected);
  });
});

describe("blockTypeState", () => {
  const paragraph = { type: "paragraph", props: { textAlignment: "left" } };
  it("names the shared item, mixed for different ones, and hides for blocks without an item", () => {
    expect(blockTypeState([paragraph, paragraph])).toMatchObject({ label: "Paragraph" });
    expect(blockTypeState([{ type: "heading", props: { level: 2, isToggleable: true } }])).toMatchObject({ label: "Toggle Heading 2" });
    expect(blockTypeState([paragraph, { type: "bulletListItem" }])).toBe("mixed");
    expect(blockTypeState([paragraph, { type: "table" }])).toBeNull();
  });
});

describe("normalizeLinkUrl", () => {
  it.each([
    ["  example.com/path ", "https://example.com/path"],
    ["mailto:crew@example.com", "mailto:crew@example.com"],
    ["HTTP://Example.com", "HTTP://Example.com"],
    ["tel:+15550100", "tel:+15550100"],
    ["javascript:alert(1)", "https://javascript:alert(1)"],
    ["   ", ""],
  ])("%j is stored as %j", (typed, stored) => {
    expect(normalizeLinkUrl(typed)).toBe(stored);
  });
});
