import { describe, expect, it } from "vitest";

import { createsBlockLike } from "../slashEntryBlocks";

describe("createsBlockLike", () => {
  it.each([
    ["paragraph", { type: "paragraph", props: { textAlignment: "left" } }, true],
    ["heading_2", { type: "heading", props: { level: 2, isToggleable: false } }, true],
    ["heading_2", { type: "heading", props: { level: 3, isToggleable: false } }, false],
    ["toggle_heading", { type: "heading", props: { level: 1, isToggleable: true } }, true],
    ["heading", { type: "heading", props: { level: 1, isToggleable: true } }, false],
    ["reelmark:callout", { type: "callout", props: { variant: "warning" } }, true],
    ["table", { type: "table" }, false],
    ["reelmark:image", { type: "paragraph" }, false],
  ])("%s on %o: %s", (key, block, expected) => {
    expect(createsBlockLike(key, block)).toBe(expected);
  });
});
