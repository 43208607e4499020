import { describe, expect, it } from "vitest";

import { isDeckDescriptor, isStrandedImport, pendingDeckOf, upgradeDeckDescriptor } from "../deckDescriptor";

describe("isDeckDescriptor", () => {
  it.each([
    [{ v: 1, slides: [] }, true],
    [{ v: 2, slides: [{ index: 0, shapes: [] }] }, true],
    [{ v: 3, slides: [] }, false],
    [{ v: 2, slides: {} }, false],
    [{ slides: [] }, false],
    [[], false],
    [null, false],
    ["deck", false],
  ])("%j is a deck: %s", (value, expected) => {
    expect(isDeckDescriptor(value)).toBe(expected);
  });
});

describe("upgradeDeckDescriptor", () => {
  it.each([
    [
      { kind: "text", x: 10, y: 20, w: 300, h: 50, text: "Title", fontSize: 12 },
      { kind: "text", size: "s", plainText: "Title" },
    ],
    [
      { kind: "text", text: "Body", fontSize: 18 },
      { kind: "text", size: "m", x: 0, y: 0, w: 100, h: 40 },
    ],
    [{ kind: "text", text: "Sub", fontSize: 28 }, { size: "l" }],
    [{ kind: "text", text: "Big", fontSize: 29 }, { size: "xl" }],
    [
      { kind: "text", text: "Default" },
      { size: "m", scale: 1, textAlign: "start", color: "black" },
    ],
    [
      { kind: "geo", geo: "ellipse", x: "left" },
      { kind: "geo", geo: "ellipse", x: 0, color: "black", fill: "none" },
    ],
    [{ kind: "geo", geo: "cloud" }, { geo: "rectangle" }],
    [
      { kind: "image", url: "https://assets/a.png", w: 640, h: 360 },
      { kind: "image", url: "https://assets/a.png", imageW: 640, imageH: 360 },
    ],
    [
      { kind: "image", url: "https://assets/a.png", imageW: 10, imageH: 20 },
      { imageW: 10, imageH: 20 },
    ],
  ])("reads the stored shape %j", (shape, expected) => {
    const upgraded = upgradeDeckDescriptor({ v: 1, slides: [{ index: 0, shapes: [shape] }] });
    expect(upgraded.slides[0]!.shapes[0]).toMatchObject(expected);
  });

  it("keeps empty lines as empty paragraphs and drops what it cannot read, recounting the shapes", () => {
    const upgraded = upgradeDeckDescriptor({
      v: 1,
      slides: [
        { index: 0, shapes: [{ kind: "text", text: "One\n\nTwo" }, { kind: "image" }, { kind: "video", url: "x" }, "junk"] },
        { index: 3, shapes: [{ kind: "geo" }] },
      ],
    });
    expect(upgraded.totalShapes).toBe(2);
    expect(upgraded.slides.map((slide) => slide.index)).toEqual([0, 3]);
    expect(upgraded.slides[0]!.shapes[0]).toMatchObject({
      richText: {
        type: "doc",
        content: [
          { type: "paragraph", content: [{ type: "text", text: "One" }] },
          { type: "paragraph" },
          { type: "paragraph", content: [{ type: "text", text: "Two" }] },
        ],
      },
    });
  });

  it("reads a current deck as it is, leaving out entries that are not slides or shapes", () => {
    const shape = { kind: "line", x: 1, y: 2, dx: 3, dy: 0, color: "grey" };
    const upgraded = upgradeDeckDescriptor({ v: 2, slides: [{ index: 0, background: "black", shapes: [shape, 7] }, null] });
    expect(upgraded).toEqual({ v: 2, totalShapes: 1, slides: [{ index: 0, background: "black", shapes: [shape] }] });
  });
});

describe("pending and stranded imports in a document's content", () => {
  it.each([
    [{ pendingPptxImport: { v: 2, totalShapes: 0, slides: [] } }, true, false],
    [{ importStatus: "importing", importFileName: "deck.pptx" }, false, true],
    [{ importStatus: "importing", pendingPptxImport: { v: 1, slides: [] } }, true, false],
    [{ pendingPptxImport: { v: 9, slides: [] } }, false, false],
    [{}, false, false],
    [null, false, false],
  ])("%j: pending %s, stranded %s", (content, pending, stranded) => {
    expect(pendingDeckOf(content) !== null).toBe(pending);
    expect(isStrandedImport(content)).toBe(stranded);
  });
});
