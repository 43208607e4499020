import type { Editor } from "tldraw";
import { renderHook, waitFor } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

// The canvas kit asks the browser which cursor and style features exist as it loads.
vi.hoisted(() => {
  const css = ((globalThis as { CSS?: { supports?: unknown } }).CSS ??= {});
  css.supports ??= () => false;
});

const toastError = vi.hoisted(() => vi.fn());
vi.mock("sonner", () => ({ toast: { error: toastError } }));
// These cases end before any page is rendered.
vi.mock("@/lib/pdf/renderPdfPages", () => ({ renderPdfPages: vi.fn() }));

const { headlessCanvasEditor: newEditor } = await import("../../__tests__/headlessCanvasEditor");
const { layoutPdfPages } = await import("../../../model/pdfPages");
const { createMissingPdfPages } = await import("../pdfPageRecords");
const { OPEN_FAILED, usePdfPagePlacement } = await import("../usePdfPagePlacement");

const DOCUMENT = "0c0b5a3e-8f0e-4a43-9d3c-2f4a5b6c7d8e";

const fetchPdf = vi.fn<typeof fetch>();

beforeEach(() => {
  vi.stubGlobal("fetch", fetchPdf);
  vi.spyOn(console, "error").mockImplementation(() => undefined);
});

afterEach(() => {
  vi.unstubAllGlobals();
  vi.restoreAllMocks();
  fetchPdf.mockReset();
  toastError.mockReset();
});

const placement = (editor: Editor, synced = true) => ({
  editor,
  synced,
  documentId: DOCUMENT,
  projectId: "p1",
  pdfUrl: "https://files.test/notes.pdf",
});

describe("usePdfPagePlacement", () => {
  it("tells a refused fetch, leaves the canvas empty and does not try again in the same editor", async () => {
    fetchPdf.mockResolvedValue(new Response("no", { status: 403 }));
    const editor = newEditor();
    const { result, rerender } = renderHook((props) => usePdfPagePlacement(props), { initialProps: placement(editor) });
    await waitFor(() => expect(toastError).toHaveBeenCalledWith(OPEN_FAILED));
    expect(console.error).toHaveBeenCalledWith("[TldrawPdfEditor]", new Error("PDF fetch failed: 403"));
    expect(fetchPdf).toHaveBeenCalledWith("https://files.test/notes.pdf", { credentials: "omit" });
    await waitFor(() => expect(result.current).toBe(false));
    expect(editor.getCurrentPageShapeIds().size).toBe(0);
    rerender(placement(editor));
    expect(fetchPdf).toHaveBeenCalledTimes(1);
  });

  it.each([
    ["before the room has synchronised", (editor: Editor) => placement(editor, false)],
    [
      "when the room already holds pages",
      (editor: Editor) => {
        const [rect] = layoutPdfPages([{ width: 600, height: 800 }]);
        createMissingPdfPages(editor, DOCUMENT, [{ rect: rect!, src: "https://sync.test/assets/a.png", fileSize: 1 }]);
        return placement(editor);
      },
    ],
    [
      "in a read-only editor",
      (editor: Editor) => {
        editor.updateInstanceState({ isReadonly: true });
        return placement(editor);
      },
    ],
  ])("does nothing %s", async (_case, prepare) => {
    const editor = newEditor();
    const { result } = renderHook(() => usePdfPagePlacement(prepare(editor)));
    await Promise.resolve();
    expect(result.current).toBe(false);
    expect(fetchPdf).not.toHaveBeenCalled();
  });

  it("starts once a read-only editor becomes editable", async () => {
    fetchPdf.mockResolvedValue(new Response("gone", { status: 404 }));
    const editor = newEditor();
    editor.updateInstanceState({ isReadonly: true });
    renderHook(() => usePdfPagePlacement(placement(editor)));
    expect(fetchPdf).not.toHaveBeenCalled();
    editor.updateInstanceState({ isReadonly: false });
    await waitFor(() => expect(toastError).toHaveBeenCalledWith(OPEN_FAILED));
  });

  it("drops a failure that arrives after the editor closed", async () => {
    let refuse: (response: Response) => void = () => undefined;
    fetchPdf.mockReturnValue(new Promise((resolve) => (refuse = resolve)));
    const { unmount } = renderHook(() => usePdfPagePlacement(placement(newEditor())));
    await waitFor(() => expect(fetchPdf).toHaveBeenCalled());
    unmount();
    refuse(new Response("no", { status: 500 }));
    await new Promise((resolve) => setTimeout(resolve, 0));
    expect(toastError).not.toHaveBeenCalled();
  });
});
