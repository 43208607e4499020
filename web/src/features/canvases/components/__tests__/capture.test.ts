import { describe, expect, it, vi } from "vitest";

// The canvas kit asks the browser which cursor and style features exist as it loads.
vi.hoisted(() => {
  const css = ((globalThis as { CSS?: { supports?: unknown } }).CSS ??= {});
  css.supports ??= () => false;
});

const toastError = vi.fn();
vi.mock("sonner", () => ({ toast: { error: (text: string) => toastError(text) } }));
const generatePdf = vi.fn();
vi.mock("@/features/hub/data/pdfExport", () => ({ generatePdf: (...args: unknown[]) => generatePdf(...args) }));
vi.mock("@/features/hub/data/exportedByName", () => ({ getExportedByName: async () => "Ann" }));
const capture = vi.fn();
vi.mock("../captureTldrawThumbnail", async (original) => ({
  ...(await original<typeof import("../captureTldrawThumbnail")>()),
  captureThumbnailFromStore: (...args: unknown[]) => capture(...args),
}));

const { CaptureError, loadPictures } = await import("../captureTldrawThumbnail");
const { exportBoardPdf } = await import("../boardPdfExport");

describe("loadPictures", () => {
  it("waits for every picture and fails, naming it, when one does not load", async () => {
    const load = vi.fn((url: string) =>
      url.endsWith("broken.png") ? Promise.reject(new Error("could not be loaded")) : Promise.resolve(),
    );
    await expect(loadPictures([{ name: "still.png", url: "https://s/ok.png" }], load)).resolves.toBeUndefined();
    const failed = loadPictures(
      [
        { name: "still.png", url: "https://s/ok.png" },
        { name: "plan.png", url: "https://s/broken.png" },
      ],
      load,
    );
    await expect(failed).rejects.toThrow(CaptureError);
    await expect(failed).rejects.toThrow("The picture plan.png could not be loaded.");
    await expect(loadPictures([{ name: "gone.png", url: null }], load)).rejects.toThrow("The picture gone.png has no address.");
  });
});

describe("exportBoardPdf", () => {
  const editor = { store: {} } as never;
  const board = { editor, title: "Dock", mode: "whiteboard", projectId: "p1", brandName: null, brandData: undefined };

  it.each([
    ["a board that is not ready", { ...board, editor: null }, () => null, "Board is not ready yet."],
    ["an empty board", board, () => Promise.resolve(null), "Add something to the board before exporting."],
    [
      "a failed capture",
      board,
      () => Promise.reject(new CaptureError("The picture plan.png could not be loaded.")),
      "Could not capture the board.",
    ],
  ])("shows the failure of %s and sends nothing", async (_case, args, captured, message) => {
    toastError.mockReset();
    generatePdf.mockReset();
    vi.spyOn(console, "warn").mockImplementation(() => {});
    capture.mockImplementation(captured);
    await exportBoardPdf(args);
    expect(toastError).toHaveBeenCalledWith(message);
    expect(generatePdf).not.toHaveBeenCalled();
  });

  it("sends the captured board on the boards template", async () => {
    generatePdf.mockReset();
    capture.mockResolvedValue(new Blob(["x"], { type: "image/webp" }));
    await exportBoardPdf(board);
    expect(generatePdf).toHaveBeenCalledWith(
      expect.objectContaining({
        templateType: "document-boards",
        filename: "Dock.pdf",
        orientation: "landscape",
        projectId: "p1",
        data: expect.objectContaining({
          project: { name: "Reelmark" },
          documents: [expect.objectContaining({ title: "Dock", docType: "whiteboard" })],
          exportedBy: "Ann",
        }),
      }),
    );
  });
});
