import { describe, expect, it } from "vitest";

import { hexLuminance, nearestTldrawColor, pickSizeAndScale } from "../deckColors";
import { paragraphsToRichText } from "../deckText";

describe("deck colours and sizes", () => {
  it.each([
    ["FFFFFF", "white"],
    ["#000000", "black"],
    ["E03131", "red"],
    ["4263EB", "blue"],
    ["F0F0F0", "white"],
    ["not a colour", "black"],
    [null, "black"],
  ])("matches %s to the named colour %s", (hex, name) => {
    expect(nearestTldrawColor(hex)).toBe(name);
  });

  it("weighs the channels for luminance and refuses what is not six hex digits", () => {
    expect(hexLuminance("FF0000")).toBeCloseTo(76.245);
    expect(hexLuminance("#FFFFFF")).toBeCloseTo(255);
    expect(hexLuminance("FFF")).toBeNull();
  });

  it.each([
    [30, "m", 1.25],
    [10, "s", 10 / 18],
    [36, "l", 1],
    [1000, "xl", 8],
    [2, "s", 6 / 18],
  ])("draws %d px as size %s at scale %f", (pixels, size, scale) => {
    const picked = pickSizeAndScale(pixels);
    expect(picked.size).toBe(size);
    expect(picked.scale).toBeCloseTo(scale);
  });
});

describe("paragraphsToRichText", () => {
  it("gathers consecutive bullets into one list and keeps bold and italic runs", () => {
    const run = (text: string, bold = false, italic = false) => ({ text, bold, italic });
    expect(
      paragraphsToRichText([
        { runs: [run("Act one", true)], bullet: false },
        { runs: [run("Storm", false, true), run("")], bullet: true },
        { runs: [run("Harbour")], bullet: true },
        { runs: [], bullet: false },
        { runs: [run("Dawn")], bullet: true },
      ]),
    ).toEqual({
      type: "doc",
      content: [
        { type: "paragraph", content: [{ type: "text", text: "Act one", marks: [{ type: "bold" }] }] },
        {
          type: "bulletList",
          content: [
            { type: "listItem", content: [{ type: "paragraph", content: [{ type: "text", text: "Storm", marks: [{ type: "italic" }] }] }] },
            { type: "listItem", content: [{ type: "paragraph", content: [{ type: "text", text: "Harbour" }] }] },
          ],
        },
        { type: "paragraph" },
        {
          type: "bulletList",
          content: [{ type: "listItem", content: [{ type: "paragraph", content: [{ type: "text", text: "Dawn" }] }] }],
        },
      ],
    });
  });
});
