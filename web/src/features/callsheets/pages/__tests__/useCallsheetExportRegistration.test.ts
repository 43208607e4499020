import { beforeEach, describe, expect, it, vi } from "vitest";

import { defaultCallsheetLayout } from "../../model/layout";
import { liveData } from "../../model/__tests__/fixtures";

const exportCallsheetPdf = vi.fn();
vi.mock("../exportCallsheetPdf", () => ({ exportCallsheetPdf: (...args: unknown[]) => exportCallsheetPdf(...args) }));
const toastError = vi.fn();
vi.mock("sonner", () => ({ toast: { error: (message: string) => toastError(message) } }));

const { exportFromEditor, STILL_LOADING, EXPORT_FAILED_FALLBACK } = await import("../useCallsheetExportRegistration");

const layout = defaultCallsheetLayout(() => "id");
const ready = { projectId: "p1", layout, liveData: liveData(), brandData: undefined, timeFormat: "12h" as const };

beforeEach(() => {
  exportCallsheetPdf.mockReset();
  toastError.mockReset();
});

describe("the editor's PDF export", () => {
  it.each([
    ["the layout", { ...ready, layout: null }],
    ["the live data", { ...ready, liveData: null }],
  ])("says the sheet is still loading and sends nothing without %s", async (_what, source) => {
    await exportFromEditor(source, { pageSize: "a4", orientation: "landscape" });
    expect(exportCallsheetPdf).not.toHaveBeenCalled();
    expect(toastError).toHaveBeenCalledWith(STILL_LOADING);
  });

  it("exports the shown layout with the panel's page size and orientation", async () => {
    exportCallsheetPdf.mockResolvedValue({ success: true });
    await exportFromEditor(ready, { pageSize: "a4", orientation: "landscape" });
    expect(exportCallsheetPdf).toHaveBeenCalledWith(
      expect.objectContaining({
        layout,
        liveData: ready.liveData,
        pageSize: "a4",
        pageOrientation: "landscape",
        projectId: "p1",
        timeFormat: "12h",
      }),
    );
    expect(toastError).not.toHaveBeenCalled();
  });

  it("leaves unknown options to the layout's own page", async () => {
    exportCallsheetPdf.mockResolvedValue({ success: true });
    await exportFromEditor(ready, { pageSize: "tabloid", orientation: 3 });
    expect(exportCallsheetPdf).toHaveBeenCalledWith(expect.objectContaining({ pageSize: undefined, pageOrientation: undefined }));
  });

  it.each([
    [new Error("The PDF service is unavailable"), "The PDF service is unavailable"],
    [new Error(""), EXPORT_FAILED_FALLBACK],
    ["not an error", EXPORT_FAILED_FALLBACK],
  ])("reports a failed export (%s)", async (failure, shown) => {
    exportCallsheetPdf.mockRejectedValue(failure);
    await exportFromEditor(ready, {});
    expect(toastError).toHaveBeenCalledWith(shown);
  });
});
