import { afterEach, describe, expect, it, vi } from "vitest";

// The canvas kit asks the browser which cursor and style features exist as it loads.
vi.hoisted(() => {
  const css = ((globalThis as { CSS?: { supports?: unknown } }).CSS ??= {});
  css.supports ??= () => false;
});

const { toast, saveFile } = vi.hoisted(() => ({
  toast: Object.assign(vi.fn(), { success: vi.fn(), error: vi.fn() }),
  saveFile: vi.fn(async () => "saved"),
}));
vi.mock("sonner", () => ({ toast }));
vi.mock("@/lib/desktop/saveFile", () => ({ saveFile }));

const { Box, createShapeId, createTLStore, defaultBindingUtils, defaultShapeUtils, Editor } = await import("tldraw");
const { exportDeck } = await import("../exportDeck");

// One red pixel.
const PNG = Uint8Array.from(atob("iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg=="), (c) =>
  c.charCodeAt(0),
);

function editorWithSlides(count: number) {
  const store = createTLStore({ shapeUtils: defaultShapeUtils, bindingUtils: defaultBindingUtils });
  const editor = new Editor({
    store,
    shapeUtils: defaultShapeUtils,
    bindingUtils: defaultBindingUtils,
    tools: [],
    getContainer: () => document.body,
  });
  const ids = Array.from({ length: count }, (_, i) => {
    const id = createShapeId(`slide-${i}`);
    editor.createShape({
      id,
      type: "frame",
      x: i * 2120,
      y: 0,
      props: { w: 1920, h: 1080, name: `Slide ${i + 1}` },
      meta: { isSlide: true },
    });
    return id;
  });
  return { editor, ids };
}

afterEach(() => vi.clearAllMocks());

describe("exportDeck", () => {
  it("refuses a deck without slides", async () => {
    const { editor } = editorWithSlides(0);
    await exportDeck(editor, ["shape:gone"], "Deck", "pdf");
    expect(toast.error).toHaveBeenCalledWith("No slides to export.");
    expect(saveFile).not.toHaveBeenCalled();
  });

  it("saves one PNG per slide in order and counts the slides", async () => {
    const { editor, ids } = editorWithSlides(2);
    vi.spyOn(editor, "toImage").mockImplementation(async () => ({ blob: new Blob([PNG], { type: "image/png" }), width: 1, height: 1 }));
    await exportDeck(editor, ids, "Look book", "png");
    expect(saveFile.mock.calls.map((call) => (call as unknown[])[1])).toEqual(["Look_book-1.png", "Look_book-2.png"]);
    expect(toast.success).toHaveBeenCalledWith("Exported 2 slides.");
  });

  it("says when no slide could be drawn, and when drawing failed", async () => {
    const { editor, ids } = editorWithSlides(1);
    const toImage = vi.spyOn(editor, "toImage").mockResolvedValue({ blob: new Blob([]), width: 0, height: 0 });
    vi.spyOn(console, "warn").mockImplementation(() => undefined);
    await exportDeck(editor, ids, "Deck", "pptx");
    expect(toast.error).toHaveBeenLastCalledWith("Slide rasterisation produced no pages.");
    toImage.mockRejectedValue(new Error("no canvas"));
    vi.spyOn(console, "error").mockImplementation(() => undefined);
    await exportDeck(editor, ids, "Deck", "pptx");
    expect(toast.error).toHaveBeenLastCalledWith("Export failed.");
    expect(saveFile).not.toHaveBeenCalled();
  });

  it("draws each slide with its contents at its own bounds", async () => {
    const { editor, ids } = editorWithSlides(1);
    const toImage = vi.spyOn(editor, "toImage").mockResolvedValue({ blob: new Blob([PNG]), width: 1, height: 1 });
    await exportDeck(editor, ids, "Deck", "pdf");
    expect(toImage).toHaveBeenCalledWith(
      [ids[0]],
      expect.objectContaining({ bounds: new Box(0, 0, 1920, 1080), padding: 0, scale: 2, background: true, darkMode: false }),
    );
    expect(saveFile).toHaveBeenCalledWith(expect.any(Blob), "Deck.pdf", "application/pdf");
  });
});
