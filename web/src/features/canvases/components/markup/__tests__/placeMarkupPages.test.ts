import type { Editor } from "tldraw";
import { beforeEach, describe, expect, it, vi } from "vitest";

// The canvas kit asks the browser which cursor and style features exist as it loads.
vi.hoisted(() => {
  const css = ((globalThis as { CSS?: { supports?: unknown } }).CSS ??= {});
  css.supports ??= () => false;
});

const io = vi.hoisted(() => ({
  merged: [] as Record<string, unknown>[],
  stored: [] as string[],
}));

// The PDF, its rendering and the stored files stand in for the browser and the backend; the
// canvas is the kit's real editor.
vi.mock("@/lib/pdf/renderPdfPages", () => ({
  renderPdfPages: async () =>
    [
      { width: 612, height: 792 },
      { width: 612, height: 792 },
    ].map((size, index) => ({ index, ...size, png: new Blob([`page ${index}`], { type: "image/png" }) })),
}));
vi.mock("../../../data/markup/markupPageFiles", () => ({
  fetchMarkupPdf: async () => new ArrayBuffer(8),
  storeMarkupPage: async (projectId: string, documentId: string, index: number, png: Blob) => {
    const path = `${projectId}/${documentId}/page-${index + 1}.webp`;
    io.stored.push(path);
    return { src: `http://backend.test/storage/v1/object/public/markup-pages/${path}`, fileSize: png.size };
  },
}));
vi.mock("../../../data/markup/markupContent", () => ({
  mergeDocumentContent: async (_documentId: string, fields: Record<string, unknown>) => {
    io.merged.push(fields);
  },
}));

const { headlessCanvasEditor: newEditor } = await import("../../__tests__/headlessCanvasEditor");
const { placeMarkupPages } = await import("../useMarkupPagePlacement");
const { pdfPageShapes } = await import("../../pdf/pdfPageRecords");

const INPUT = { documentId: "doc-1", projectId: "proj-1", pdfUrl: "proj-1/source/s.pdf", content: null, isReadonly: false };

const roomRecords = (editor: Editor) =>
  editor.store.allRecords().filter((record) => record.typeName === "shape" || record.typeName === "asset");
const receive = (editor: Editor, records: ReturnType<typeof roomRecords>) =>
  editor.store.mergeRemoteChanges(() => editor.store.put(records));

beforeEach(() => {
  io.merged.length = 0;
  io.stored.length = 0;
});

describe("placeMarkupPages", () => {
  it("lays the pages out 800 wide, locked, each stored under its page name, and records the placement", async () => {
    const editor = newEditor();
    await placeMarkupPages(editor, INPUT, () => false);
    expect(pdfPageShapes(editor).map((page) => [page.meta.pdfPageIndex, page.x, page.y, page.props.w, page.isLocked])).toEqual([
      [0, 0, 0, 800, true],
      [1, 0, expect.closeTo(1055.3, 1), 800, true],
    ]);
    expect(io.stored).toEqual(["proj-1/doc-1/page-1.webp", "proj-1/doc-1/page-2.webp"]);
    expect(io.merged).toEqual([{ markupRasterize: { pageCount: 2, completedAt: expect.any(String), syncOrigin: expect.any(String) } }]);
  });

  it("two clients opening the empty markup at once end with one set of pages", async () => {
    const first = newEditor();
    const second = newEditor();
    await Promise.all([placeMarkupPages(first, INPUT, () => false), placeMarkupPages(second, INPUT, () => false)]);
    const [fromFirst, fromSecond] = [roomRecords(first), roomRecords(second)];
    receive(first, fromSecond);
    receive(second, fromFirst);
    for (const editor of [first, second]) {
      expect(pdfPageShapes(editor)).toHaveLength(2);
      expect(editor.getAssets()).toHaveLength(2);
    }
  });

  it("a client whose pages arrived from another while it rendered adds nothing and records nothing", async () => {
    const first = newEditor();
    const second = newEditor();
    await placeMarkupPages(first, INPUT, () => false);
    io.merged.length = 0;
    receive(second, roomRecords(first));
    await placeMarkupPages(second, INPUT, () => false);
    expect(pdfPageShapes(second)).toHaveLength(2);
    expect(io.merged).toEqual([]);
  });

  it("stops quietly when the editor goes away meanwhile", async () => {
    const editor = newEditor();
    await placeMarkupPages(editor, INPUT, () => true).catch(() => undefined);
    expect(pdfPageShapes(editor)).toHaveLength(0);
    expect(io.merged).toEqual([]);
  });
});
