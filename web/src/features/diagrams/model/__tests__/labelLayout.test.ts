import { describe, expect, it } from "vitest";

import { committedLabelText, estimateLabelText, graphemes, layoutLabel, refitLabel } from "../labelLayout";

// Ten units per grapheme, so a default label (text width 240 − 55 = 185) fits 18 of them.
const measure = (text: string) => graphemes(text).length * 10;

describe("layoutLabel", () => {
  it("measures a new label 240 × 42 with one line", () => {
    expect(layoutLabel("Label", 240, measure)).toEqual({ width: 240, textWidth: 185, textHeight: 24, height: 42, lines: ["Label"] });
  });

  it.each([
    ["breaks after the last word that fits", "Mind the cable run here", ["Mind the cable run", "here"]],
    ["breaks a long word inside it", "ABCDEFGHIJKLMNOPQRSTUVWXYZ", ["ABCDEFGHIJKLMNOPQR", "STUVWXYZ"]],
    ["keeps line breaks and their empty lines", "one\n\ntwo", ["one", "", "two"]],
    ["drops spaces at a break", "Mind the cable run     here", ["Mind the cable run", "here"]],
    ["drops spaces that start a line", "   Lamp", ["Lamp"]],
    ["shows one empty line for no text", "", [""]],
    ["breaks between grapheme clusters", "👩‍🚒".repeat(20), ["👩‍🚒".repeat(18), "👩‍🚒👩‍🚒"]],
  ])("%s", (_, text, lines) => {
    const layout = layoutLabel(text, 240, measure);
    expect(layout.lines).toEqual(lines);
    expect(layout.height).toBe(lines.length * 24 + 18);
  });

  it("lays out a narrow label at the minimum width", () => {
    const layout = layoutLabel("Label", 100, measure);
    expect(layout.width).toBe(144);
    expect(layout.textWidth).toBe(89);
  });
});

describe("the stored props", () => {
  it.each([
    [
      { w: 100, h: 42 },
      { w: 144, h: 42 },
    ],
    [
      { w: 300, h: 10 },
      { w: 300, h: 21 },
    ],
    [
      { w: 300, h: 400 },
      { w: 300, h: 168 },
    ],
    [
      { w: 240, h: 84 },
      { w: 240, h: 84 },
    ],
  ])("refit %j to %j", (props, expected) => {
    expect(refitLabel(props)).toEqual(expected);
  });
});

describe("the measuring estimate", () => {
  it.each([
    ["Label", 51],
    ["", 0],
    ["👩‍🚒", 11],
  ])("estimates %j at %i px", (text, px) => {
    expect(estimateLabelText(text)).toBe(px);
  });
});

describe("committedLabelText", () => {
  it.each([
    ["stores the trimmed draft", "  Cable run \n", "Label", "Cable run"],
    ["keeps the old text for spaces only", "   ", "Label", null],
    ["keeps the old text for an empty draft", "", "Label", null],
    ["writes nothing when unchanged", "Label ", "Label", null],
  ])("%s", (_, draft, stored, expected) => {
    expect(committedLabelText(draft, stored)).toBe(expected);
  });
});
