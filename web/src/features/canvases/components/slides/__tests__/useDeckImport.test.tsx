import type { Editor } from "tldraw";
import { act, render, renderHook, screen, waitFor } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";

// The canvas kit asks the browser which cursor and style features exist as it loads.
vi.hoisted(() => {
  const css = ((globalThis as { CSS?: { supports?: unknown } }).CSS ??= {});
  css.supports ??= () => false;
});

const { toast, updateDocumentContent } = vi.hoisted(() => ({
  toast: Object.assign(vi.fn(), { success: vi.fn(), error: vi.fn(), info: vi.fn(), warning: vi.fn() }),
  updateDocumentContent: vi.fn(async () => ({})),
}));
vi.mock("sonner", () => ({ toast }));
vi.mock("@/features/rich-docs/data/documents", () => ({ createDocument: vi.fn(), updateDocumentContent }));

const { headlessCanvasEditor: newEditor } = await import("../../__tests__/headlessCanvasEditor");
const { useDeckImport, STRANDED_IMPORT } = await import("../useDeckImport");
const { applyDeckToCanvas, slidesOnPage } = await import("../../deck/applyDeckToCanvas");

const DECK = {
  v: 2 as const,
  totalShapes: 1,
  slides: [
    {
      index: 0,
      shapes: [{ kind: "geo" as const, x: 0, y: 0, w: 100, h: 100, geo: "star" as const, color: "red" as const, fill: "fill" as const }],
    },
    { index: 1, shapes: [] },
  ],
};

function open(editor: Editor, content: unknown, isReadonly = false) {
  const onApplied = vi.fn();
  const hook = renderHook(() => useDeckImport({ editor, documentId: `doc-${Math.random()}`, content, isReadonly, onApplied }));
  return { ...hook, onApplied };
}

// The layout yields to the page between slides; on a busy machine that takes more than the default second.
const LAYOUT = { timeout: 15_000 };

afterEach(() => vi.clearAllMocks());

describe("useDeckImport", () => {
  it("lays out a stored deck, clears it from the document and shows the import finishing", async () => {
    const editor = newEditor();
    const { result, onApplied } = open(editor, { pendingPptxImport: DECK });
    await waitFor(() => expect(updateDocumentContent).toHaveBeenCalledWith(expect.stringMatching(/^doc-/), {}), LAYOUT);
    // The overlay's final state reaches the hook's result in the render after the layout ends.
    await waitFor(() => expect(result.current.applying).toBe(false), LAYOUT);
    expect(slidesOnPage(editor)).toHaveLength(2);
    render(<>{result.current.overlay}</>);
    expect(screen.getByText("Import successful")).toBeTruthy();
    expect(screen.getByRole("progressbar").getAttribute("aria-valuenow")).toBe("100");
    expect(onApplied).toHaveBeenCalledWith(slidesOnPage(editor).find((slide) => slide.x === 0)!.id);
    expect(toast.warning).not.toHaveBeenCalled();
  });

  it("only clears a deck another collaborator has laid out already", async () => {
    const editor = newEditor();
    await applyDeckToCanvas(editor, DECK, () => undefined);
    const before = editor.store.allRecords().length;
    updateDocumentContent.mockClear();
    const { result } = open(editor, { pendingPptxImport: DECK });
    await waitFor(() => expect(updateDocumentContent).toHaveBeenCalledWith(expect.any(String), {}), LAYOUT);
    expect(result.current.overlay).toBeNull();
    expect(editor.store.allRecords()).toHaveLength(before);
  });

  it("says so once when the upload half never finished, and gives the empty canvas a slide", async () => {
    const editor = newEditor();
    const { rerender, onApplied } = open(editor, { importStatus: "importing", importFileName: "deck.pptx" });
    await waitFor(() => expect(toast.warning).toHaveBeenCalledWith(STRANDED_IMPORT), LAYOUT);
    rerender();
    expect(toast.warning).toHaveBeenCalledTimes(1);
    expect(updateDocumentContent).toHaveBeenCalledWith(expect.any(String), {});
    expect(slidesOnPage(editor)).toHaveLength(1);
    expect(onApplied).toHaveBeenCalledWith(slidesOnPage(editor)[0]!.id);
  });

  it("leaves a read-only document alone", async () => {
    const editor = newEditor();
    const { result } = open(editor, { pendingPptxImport: DECK }, true);
    await act(async () => undefined);
    expect(result.current.overlay).toBeNull();
    expect(slidesOnPage(editor)).toHaveLength(0);
  });
});
