import { describe, expect, it } from "vitest";

import { pdfPageText, type PdfTextItem } from "../pdfLines";

const item = (str: string, x: number, y: number, width = str.length * 7): PdfTextItem => ({
  str,
  transform: [12, 0, 0, 12, x, y],
  width,
});

describe("pdfPageText", () => {
  it.each<[string, PdfTextItem[], string]>([
    ["orders lines from the top of the page down", [item("second", 0, 680), item("first", 0, 700)], "first\nsecond"],
    ["joins runs of one line by x", [item("world", 50, 700), item("hello", 0, 700, 35)], "hello world"],
    ["puts no blank between touching runs", [item("CONT", 0, 700, 28), item("'D", 29, 700)], "CONT'D"],
    ["takes baselines a unit apart for one line", [item("a", 0, 700.9, 7), item("b", 20, 700.2)], "a b"],
    ["keeps baselines two units apart on two lines", [item("a", 0, 703), item("b", 0, 700.4)], "a\nb"],
    ["reads an overprinted run once", [item("BOLD", 10, 700), item("BOLD", 10.3, 700.2), item("x", 60, 700)], "BOLD x"],
    ["trims lines and drops empty ones", [item("  lead ", 0, 700), item("  ", 0, 650)], "lead"],
  ])("%s", (_, items, expected) => {
    expect(pdfPageText(items)).toBe(expected);
  });
});
