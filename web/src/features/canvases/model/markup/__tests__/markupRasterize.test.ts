import { describe, expect, it } from "vitest";

import { emptyCanvasText, readMarkupRasterize } from "../markupRasterize";

describe("readMarkupRasterize", () => {
  it.each([
    [null, null],
    [{}, null],
    [{ markupRasterize: { pageCount: 0 } }, null],
    [{ markupRasterize: { pageCount: "3" } }, null],
    [
      { markupRasterize: { pageCount: 3, completedAt: "t", syncOrigin: "http://a" } },
      { pageCount: 3, completedAt: "t", syncOrigin: "http://a" },
    ],
    [{ markupRasterize: { pageCount: 1 } }, { pageCount: 1, completedAt: "" }],
  ])("%o", (content, expected) => {
    expect(readMarkupRasterize(content)).toEqual(expected);
  });
});

describe("emptyCanvasText", () => {
  it.each([
    [
      { pageCount: 3, completedAt: "", syncOrigin: "http://other:8787" },
      "This markup recorded 3 pages, created on a different environment. Canvases are stored per environment, so those pages are not available here. Nothing has been changed or recreated.",
    ],
    [
      { pageCount: 1, completedAt: "", syncOrigin: "http://here:8787" },
      "This markup recorded 1 page, and none of them are in this canvas. Nothing has been changed or recreated. Please report this so it can be looked at.",
    ],
    [
      { pageCount: 2, completedAt: "" },
      "This markup recorded 2 pages, and none of them are in this canvas. Nothing has been changed or recreated. Please report this so it can be looked at.",
    ],
  ])("%o", (record, expected) => {
    expect(emptyCanvasText(record, "http://here:8787")).toBe(expected);
  });
});
