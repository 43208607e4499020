import { beforeEach, describe, expect, it, vi } from "vitest";

import type { CallsheetLayout } from "../../model/layout";
import { liveData } from "../../model/__tests__/fixtures";

const generatePdf = vi.fn();
vi.mock("@/features/hub/data/pdfExport", () => ({ generatePdf: (...args: unknown[]) => generatePdf(...args) }));
const getExportedByName = vi.fn();
vi.mock("@/features/hub/data/exportedByName", () => ({
  ANONYMOUS_EXPORTER: "Reelmark User",
  getExportedByName: () => getExportedByName(),
}));

const { callsheetPrintDocument, exportCallsheetPdf } = await import("../exportCallsheetPdf");

const layout: CallsheetLayout = {
  version: 1,
  pageSize: "letter",
  pageOrientation: "portrait",
  globalConfig: {},
  pages: [
    {
      id: "p1",
      blocks: [
        { id: "h", type: "header", config: {} },
        { id: "w", type: "walkie_channels", config: { hidden: true, channels: [{ id: "c", channel: "4", department: "Hidden dept" }] } },
        { id: "q", type: "qr_code", config: { url: "https://example.com/sheet", label: "Scan me" } },
        { id: "t", type: "transport", config: { entries: [] } },
      ],
    },
    { id: "p2", blocks: [{ id: "s", type: "schedule_grid", config: {} }] },
  ],
};

beforeEach(() => {
  generatePdf.mockReset();
  getExportedByName.mockReset();
});

describe("the call sheet's print document", () => {
  it("prints the asked paper over the layout's, without hidden blocks or editing controls", async () => {
    const { html, pageSize, orientation } = await callsheetPrintDocument({
      layout,
      liveData: liveData(),
      projectId: "p",
      pageSize: "a4",
      pageOrientation: "landscape",
    });
    expect([pageSize, orientation]).toEqual(["a4", "landscape"]);
    expect(html).toContain("@page { size: 297mm 210mm; margin: 12mm 14mm 10mm 14mm; }");
    expect(html.match(/class="page page-a4 page-landscape"/g)).toHaveLength(2);
    expect(html).toContain('data-render-mode="print"');
    expect(html).not.toContain("Hidden dept");
    for (const control of ["Grid settings", "Add vehicle", "Live data", "<input", "<textarea", "<button"])
      expect(html).not.toContain(control);
    expect(html).toMatch(/<img class="cs-qr-image" src="data:image\/png;base64,[^"]+" alt="Scan me"/);
    expect(html).toContain("<title>Night Ferry</title>");
  });

  it("exports as a visual call sheet named after the title, also when the exporter's name cannot be read", async () => {
    generatePdf.mockResolvedValue({ success: true });
    getExportedByName.mockRejectedValue(new Error("offline"));
    const data = liveData();
    data.callsheet.title = "Day 3: Harbour / Night";
    await expect(exportCallsheetPdf({ layout, liveData: data, projectId: "project-1" })).resolves.toEqual({ success: true });
    const [request] = generatePdf.mock.calls[0] as [Record<string, unknown> & { data: Record<string, unknown> }];
    expect(request).toMatchObject({
      templateType: "visual-callsheet",
      orientation: "portrait",
      pageSize: "letter",
      filename: "Day_3_Harbour_Night.pdf",
      projectId: "project-1",
    });
    expect(request.data.exportedBy).toBe("Reelmark User");
    expect(String(request.data.html)).toContain("8.5in 11in");
  });

  it("names an untitled sheet after the word Callsheet", async () => {
    generatePdf.mockResolvedValue({ success: false });
    getExportedByName.mockResolvedValue("Ada");
    const data = liveData();
    data.callsheet.title = "";
    expect(await exportCallsheetPdf({ layout, liveData: data, projectId: null })).toEqual({ success: false });
    expect(generatePdf.mock.calls[0]?.[0]).toMatchObject({ filename: "Callsheet.pdf", data: { exportedBy: "Ada" } });
  });
});
