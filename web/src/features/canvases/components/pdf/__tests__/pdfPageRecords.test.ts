import type { Editor } from "tldraw";
import { describe, expect, it, vi } from "vitest";

// The canvas kit asks the browser which cursor and style features exist as it loads.
vi.hoisted(() => {
  const css = ((globalThis as { CSS?: { supports?: unknown } }).CSS ??= {});
  css.supports ??= () => false;
});

const { createShapeId } = await import("tldraw");
const { headlessCanvasEditor: newEditor } = await import("../../__tests__/headlessCanvasEditor");
const { layoutPdfPages } = await import("../../../model/pdfPages");
const { createMissingPdfPages, keepPdfPagesLocked, pdfPageShapes } = await import("../pdfPageRecords");

const DOCUMENT = "3f6b2a52-1d7e-4c55-9a3e-6f1f0b7f2c11";
const RECTS = layoutPdfPages([
  { width: 600, height: 800 },
  { width: 600, height: 400 },
  { width: 600, height: 800 },
]);

const uploads = (client: string, rects = RECTS) =>
  rects.map((rect) => ({ rect, src: `https://sync.test/assets/${client}-${rect.index}.png`, fileSize: 1000 + rect.index }));

// What one client's store sends to the room: every record it holds of these types.
function roomRecords(editor: Editor) {
  return editor.store.allRecords().filter((record) => record.typeName === "shape" || record.typeName === "asset");
}

function receive(editor: Editor, records: ReturnType<typeof roomRecords>): void {
  editor.store.mergeRemoteChanges(() => editor.store.put(records));
}

describe("createMissingPdfPages", () => {
  it("creates every page of an empty canvas as a locked picture over its asset, beneath what is drawn", () => {
    const editor = newEditor();
    editor.createShape({ id: createShapeId("ink"), type: "geo", x: 50, y: 50 });
    expect(createMissingPdfPages(editor, DOCUMENT, uploads("a"))).toBe(3);

    const pages = pdfPageShapes(editor);
    expect(pages.map((page) => [page.meta.pdfPageIndex, page.x, page.y, page.props.w, page.props.h, page.isLocked])).toEqual([
      [0, 0, 0, 800, expect.closeTo(1066.7, 1), true],
      [1, 0, expect.closeTo(1086.7, 1), 800, expect.closeTo(533.3, 1), true],
      [2, 0, expect.closeTo(1640, 1), 800, expect.closeTo(1066.7, 1), true],
    ]);
    expect(editor.getAsset(pages[1]!.props.assetId!)).toMatchObject({
      type: "image",
      props: { mimeType: "image/png", name: "page-2", src: "https://sync.test/assets/a-1.png", isAnimated: false, fileSize: 1001 },
      meta: {},
    });
    expect(editor.getCurrentPageShapesSorted().at(-1)?.id).toBe(createShapeId("ink"));
  });

  it("is no step the user can undo", () => {
    const editor = newEditor();
    editor.markHistoryStoppingPoint();
    createMissingPdfPages(editor, DOCUMENT, uploads("a"));
    editor.undo();
    expect(pdfPageShapes(editor)).toHaveLength(3);
  });

  it("adds nothing once another client's pages have arrived", () => {
    const first = newEditor();
    const second = newEditor();
    createMissingPdfPages(first, DOCUMENT, uploads("a"));
    receive(second, roomRecords(first));
    expect(createMissingPdfPages(second, DOCUMENT, uploads("b"))).toBe(0);
    expect(pdfPageShapes(second).map((page) => second.getAsset(page.props.assetId!)?.props.src)).toEqual(
      uploads("a").map((page) => page.src),
    );
  });

  it("adds only the pages the canvas lacks", () => {
    const editor = newEditor();
    createMissingPdfPages(editor, DOCUMENT, uploads("a", [RECTS[1]!]));
    expect(createMissingPdfPages(editor, DOCUMENT, uploads("b"))).toBe(2);
    expect(pdfPageShapes(editor).map((page) => page.meta.pdfPageIndex)).toEqual([0, 1, 2]);
  });

  it("converges on one set of pages when two clients create them at the same moment", () => {
    const first = newEditor();
    const second = newEditor();
    createMissingPdfPages(first, DOCUMENT, uploads("a"));
    createMissingPdfPages(second, DOCUMENT, uploads("b"));
    const [fromFirst, fromSecond] = [roomRecords(first), roomRecords(second)];
    receive(first, fromSecond);
    receive(second, fromFirst);
    for (const editor of [first, second]) {
      expect(pdfPageShapes(editor)).toHaveLength(3);
      expect(editor.getAssets()).toHaveLength(3);
    }
    expect(pdfPageShapes(first).map((page) => page.id)).toEqual(pdfPageShapes(second).map((page) => page.id));
  });

  it("creates nothing in a read-only editor", () => {
    const editor = newEditor();
    editor.updateInstanceState({ isReadonly: true });
    expect(createMissingPdfPages(editor, DOCUMENT, uploads("a"))).toBe(0);
    expect(editor.getAssets()).toHaveLength(0);
  });
});

describe("keepPdfPagesLocked", () => {
  it("turns an unlocked page back into a locked one, whoever unlocks it, and leaves other shapes alone", () => {
    const editor = newEditor();
    keepPdfPagesLocked(editor);
    createMissingPdfPages(editor, DOCUMENT, uploads("a"));
    const [first, second] = pdfPageShapes(editor);
    editor.updateShape({ id: first!.id, type: "image", isLocked: false });
    receive(editor, [{ ...editor.getShape(second!.id)!, isLocked: false }]);
    expect(pdfPageShapes(editor).map((page) => page.isLocked)).toEqual([true, true, true]);

    const ink = createShapeId("ink");
    editor.createShape({ id: ink, type: "geo", isLocked: true });
    editor.updateShape({ id: ink, type: "geo", isLocked: false });
    expect(editor.getShape(ink)?.isLocked).toBe(false);
  });
});
