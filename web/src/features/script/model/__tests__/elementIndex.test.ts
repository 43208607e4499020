import { describe, expect, it } from "vitest";

import { blockIndexOfElement, elementCount, elementIndexOfBlock, elementText, topLevelTexts } from "../elementIndex";
import type { ScreenplayDocument } from "../screenplayDocument";

// Blocks: 0 heading, 1 empty, 2 action, 3 blank spaces, 4 dual dialogue, 5 empty.
const doc: ScreenplayDocument = {
  type: "doc",
  content: [
    { type: "sceneHeading", content: [{ type: "text", text: "INT. HOUSE - DAY" }] },
    { type: "action" },
    { type: "action", content: [{ type: "text", text: "Rain." }] },
    { type: "action", content: [{ type: "text", text: "   " }] },
    {
      type: "dualDialogue",
      content: [
        { type: "dualDialogueColumn", content: [{ type: "character", content: [{ type: "text", text: "ANA" }] }] },
        { type: "dualDialogueColumn", content: [{ type: "character", content: [{ type: "text", text: "BO" }] }] },
      ],
    },
    { type: "action" },
  ],
};
const texts = topLevelTexts(doc);

describe("the block and element index of an anchor", () => {
  it("reads each top-level block's text, nested columns included", () => {
    expect(texts).toEqual(["INT. HOUSE - DAY", "", "Rain.", "   ", "ANABO", ""]);
    expect(elementCount(texts)).toBe(3);
  });

  it.each([
    [0, 0],
    [1, 1],
    [2, 1],
    [3, 2],
    [4, 2],
    [5, 3],
    [6, null],
    [-1, null],
  ])("block %i is element %s", (block, element) => {
    expect(elementIndexOfBlock(texts, block)).toBe(element);
  });

  it.each([
    [0, 0],
    [1, 2],
    [2, 4],
    [3, null],
    [-1, null],
  ])("element %i is block %s", (element, block) => {
    expect(blockIndexOfElement(texts, element)).toBe(block);
  });

  it("goes back and forth for every block with text, and gives no text past the end", () => {
    for (const block of [0, 2, 4]) expect(blockIndexOfElement(texts, elementIndexOfBlock(texts, block) ?? -1)).toBe(block);
    expect(elementText(texts, 1)).toBe("Rain.");
    expect(elementText(texts, 3)).toBe("");
  });
});
