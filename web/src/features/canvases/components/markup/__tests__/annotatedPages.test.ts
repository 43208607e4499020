import { describe, expect, it, vi } from "vitest";

// The canvas kit asks the browser which cursor and style features exist as it loads.
vi.hoisted(() => {
  const css = ((globalThis as { CSS?: { supports?: unknown } }).CSS ??= {});
  css.supports ??= () => false;
});

const { createShapeId, createTLStore, defaultBindingUtils, defaultShapeUtils, Editor } = await import("tldraw");
const { marksByPage } = await import("../annotatedPages");
const { createMissingPdfPages } = await import("../../pdf/pdfPageRecords");
const { layoutPdfPages } = await import("../../../model/pdfPages");

function editorWithPages() {
  const store = createTLStore({ shapeUtils: defaultShapeUtils, bindingUtils: defaultBindingUtils });
  const editor = new Editor({
    store,
    shapeUtils: defaultShapeUtils,
    bindingUtils: defaultBindingUtils,
    tools: [],
    getContainer: () => document.body,
  });
  const rects = layoutPdfPages(Array.from({ length: 3 }, () => ({ width: 800, height: 1000 })));
  createMissingPdfPages(
    editor,
    "doc",
    rects.map((rect) => ({ rect, src: `https://sync.test/page-${rect.index}.png`, fileSize: 1 })),
  );
  return editor;
}

describe("marksByPage", () => {
  it("gives the pages top to bottom with the marks on each; a mark across two pages counts for both", () => {
    const editor = editorWithPages();
    const across = createShapeId("across");
    const onFirst = createShapeId("first");
    editor.createShape({ id: onFirst, type: "geo", x: 100, y: 100, props: { w: 50, h: 50 } });
    editor.createShape({ id: across, type: "geo", x: 100, y: 980, props: { w: 50, h: 60 } });
    const pages = marksByPage(editor);
    expect(pages.map(({ page, marks }) => [page.meta.pdfPageIndex, marks.map((mark) => mark.id)])).toEqual([
      [0, [onFirst, across]],
      [1, [across]],
      [2, []],
    ]);
  });
});
