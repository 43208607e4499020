import { afterEach, describe, expect, it, vi } from "vitest";

// The canvas kit asks the browser which cursor and style features exist as it loads.
vi.hoisted(() => {
  const css = ((globalThis as { CSS?: { supports?: unknown } }).CSS ??= {});
  css.supports ??= () => false;
});

const toastError = vi.hoisted(() => vi.fn());
const saveFile = vi.hoisted(() => vi.fn());
vi.mock("sonner", () => ({ toast: { error: toastError } }));
vi.mock("@/lib/desktop/saveFile", () => ({ saveFile }));

const { PDFDocument } = await import("pdf-lib");
const { createTLStore, defaultBindingUtils, defaultShapeUtils, Editor } = await import("tldraw");
const { layoutPdfPages } = await import("../../../model/pdfPages");
const { createMissingPdfPages } = await import("../pdfPageRecords");
const { EXPORT_FAILED, NO_PAGES, exportAnnotatedPdf } = await import("../exportAnnotatedPdf");

type Editor = InstanceType<typeof Editor>;

const ONE_PIXEL_PNG =
  "data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk+M9QDwADhgGAWjR9awAAAABJRU5ErkJggg==";

function editorWithPages(count: number): Editor {
  const store = createTLStore({ shapeUtils: defaultShapeUtils, bindingUtils: defaultBindingUtils });
  const editor = new Editor({
    store,
    shapeUtils: defaultShapeUtils,
    bindingUtils: defaultBindingUtils,
    tools: [],
    getContainer: () => document.body,
  });
  const rects = layoutPdfPages(Array.from({ length: count }, () => ({ width: 600, height: 800 })));
  createMissingPdfPages(
    editor,
    "doc",
    rects.map((rect) => ({ rect, src: `https://sync.test/assets/${rect.index}.png`, fileSize: 1 })),
  );
  return editor;
}

afterEach(() => {
  vi.restoreAllMocks();
  toastError.mockReset();
  saveFile.mockReset();
});

describe("exportAnnotatedPdf", () => {
  it.each([
    ["no editor yet", () => null],
    ["a canvas without pages", () => editorWithPages(0)],
  ])("says there is nothing to export with %s", async (_case, editor) => {
    await exportAnnotatedPdf(editor(), "Call notes");
    expect(toastError).toHaveBeenCalledWith(NO_PAGES);
    expect(saveFile).not.toHaveBeenCalled();
  });

  it("tells a failed page picture and saves nothing", async () => {
    const editor = editorWithPages(2);
    const failure = new Error("no picture");
    vi.spyOn(editor, "toImageDataUrl").mockRejectedValue(failure);
    vi.spyOn(console, "error").mockImplementation(() => undefined);
    await exportAnnotatedPdf(editor, "Call notes");
    expect(toastError).toHaveBeenCalledWith(EXPORT_FAILED);
    expect(console.error).toHaveBeenCalledWith("[TldrawPdfEditor.export]", failure);
    expect(saveFile).not.toHaveBeenCalled();
  });

  it("makes one page per PDF page from the canvas clipped to it, top to bottom, A4 wide", async () => {
    const editor = editorWithPages(2);
    const picture = vi.spyOn(editor, "toImageDataUrl").mockResolvedValue({ url: ONE_PIXEL_PNG, width: 1, height: 1 });
    await exportAnnotatedPdf(editor, "");
    expect(picture.mock.calls.map(([shapes, options]) => [shapes, options?.bounds?.y, options?.bounds?.h])).toEqual([
      [expect.arrayContaining([...editor.getCurrentPageShapeIds()]), 0, expect.closeTo(1066.7, 1)],
      [expect.arrayContaining([...editor.getCurrentPageShapeIds()]), expect.closeTo(1086.7, 1), expect.closeTo(1066.7, 1)],
    ]);
    expect(picture.mock.calls[0]![1]).toMatchObject({ format: "png", background: true, darkMode: false, padding: 0, scale: 2 });
    const [blob, name] = saveFile.mock.calls[0]! as [Blob, string];
    expect(name).toBe("document.pdf");
    const pdf = await PDFDocument.load(new Uint8Array(await blob.arrayBuffer()));
    expect(pdf.getPages().map((page) => [page.getWidth(), Math.round(page.getHeight() * 10) / 10])).toEqual([
      [595, 793.3],
      [595, 793.3],
    ]);
  });
});
