import { describe, expect, it } from "vitest";

import { exportPageSize, layoutPdfPages, missingPdfPages, pdfPageRecordKey, pdfPagesBounds, pdfRenderScale } from "../pdfPages";

const A4 = { width: 595.28, height: 841.89 };

describe("layoutPdfPages", () => {
  it("stacks three A4 pages 800 wide with a 20-unit gap", () => {
    const pages = layoutPdfPages([A4, A4, A4]);
    expect(pages.map((page) => page.index)).toEqual([0, 1, 2]);
    expect(pages.every((page) => page.x === 0 && page.w === 800)).toBe(true);
    for (const page of pages) expect(page.h).toBeCloseTo(1131.4, 1);
    expect(pages[0]!.y).toBe(0);
    expect(pages[1]!.y).toBeCloseTo(1151.4, 1);
    expect(pages[2]!.y).toBeCloseTo(2302.8, 1);
  });

  it("keeps each page's own proportions", () => {
    const [portrait, landscape] = layoutPdfPages([
      { width: 400, height: 600 },
      { width: 600, height: 300 },
    ]);
    expect([portrait!.h, landscape!.y, landscape!.h]).toEqual([1200, 1220, 400]);
  });
});

describe("pdfRenderScale", () => {
  it.each([
    [400, 2, 6],
    [800, 1, 1.5],
    [800, undefined, 1.5],
    [800, 0, 1.5],
    [800, Number.NaN, 1.5],
  ])("a page %s wide at pixel ratio %s renders at %s", (width, ratio, scale) => {
    expect(pdfRenderScale(width, ratio)).toBe(scale);
  });
});

describe("page record keys", () => {
  it("are the same on every client and differ by document and page", () => {
    expect(pdfPageRecordKey("doc-a", 1)).toBe(pdfPageRecordKey("doc-a", 1));
    const keys = new Set([pdfPageRecordKey("doc-a", 0), pdfPageRecordKey("doc-a", 1), pdfPageRecordKey("doc-b", 0)]);
    expect(keys.size).toBe(3);
  });
});

describe("missingPdfPages", () => {
  it.each([
    ["an empty canvas", [0, 1, 2], [], [0, 1, 2]],
    ["a canvas with every page", [0, 1, 2], [2, 0, 1], []],
    ["a canvas with some pages", [0, 1, 2], [1], [0, 2]],
    ["a PDF without pages", [], [], []],
  ])("on %s", (_case, wanted, present, missing) => {
    expect(missingPdfPages(wanted, present)).toEqual(missing);
  });
});

describe("pdfPagesBounds", () => {
  it("spans every page", () => {
    expect(pdfPagesBounds(layoutPdfPages([A4, { width: 600, height: 300 }]))).toEqual({ x: 0, y: 0, w: 800, h: expect.closeTo(1551.4, 1) });
  });

  it("is one page-wide strip without pages", () => {
    expect(pdfPagesBounds([])).toEqual({ x: 0, y: 0, w: 800, h: 100 });
  });
});

describe("exportPageSize", () => {
  it.each([
    ["an A4 portrait page", { w: 800, h: (800 * 841.89) / 595.28 }, 595, 841.5],
    ["a landscape page", { w: 800, h: 400 }, 595, 297.5],
  ])("of %s", (_case, page, width, height) => {
    const size = exportPageSize(page);
    expect(size.width).toBe(width);
    expect(size.height).toBeCloseTo(height, 1);
  });
});
