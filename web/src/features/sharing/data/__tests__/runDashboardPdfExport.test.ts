import { beforeEach, describe, expect, it, vi } from "vitest";

import { exportCallsheetPdf } from "@/features/callsheets/pages/exportCallsheetPdf";
import type { CallsheetLayout } from "@/features/callsheets/model/layout";
import type { CallsheetLiveData } from "@/features/callsheets/model/liveData";
import { loadCombineSection } from "@/features/hub/data/combineSections";
import { generatePdf } from "@/features/hub/data/pdfExport";
import { loadBoardRow } from "@/features/rich-docs/beat-board/data/boardStore";
import { exportBoardsPdf } from "@/features/rich-docs/beat-board/data/exportBeatBoard";
import { exportDocumentHtml } from "@/features/rich-docs/editor/data/exportPdf";
import { exportScriptPdf } from "@/features/script/export/exportScriptPdf";
import { runDashboardPdfExport } from "../runDashboardPdfExport";

vi.mock("@/features/hub/data/combineSections", () => ({ loadCombineSection: vi.fn() }));
vi.mock("@/features/callsheets/pages/exportCallsheetPdf", () => ({ exportCallsheetPdf: vi.fn(async () => ({ success: true })) }));
vi.mock("@/features/hub/data/pdfExport", () => ({ generatePdf: vi.fn(async () => ({ success: true })) }));
vi.mock("@/features/hub/data/exportedByName", () => ({ getExportedByName: async () => "Ann Lee" }));
vi.mock("@/features/script/export/exportScriptPdf", () => ({ exportScriptPdf: vi.fn(async () => ({ success: true })) }));
vi.mock("@/features/rich-docs/editor/data/exportPdf", () => ({ exportDocumentHtml: vi.fn(async () => ({ success: true })) }));
const storedDocument = vi.hoisted(() => ({ current: { data: null as unknown, error: null as unknown } }));
vi.mock("@/lib/backend/supabase", () => {
  const query = { select: () => query, eq: () => query, maybeSingle: async () => storedDocument.current };
  return { supabase: { from: () => query } };
});
vi.mock("@/features/rich-docs/beat-board/data/boardStore", () => ({ loadBoardRow: vi.fn() }));
vi.mock("@/features/rich-docs/beat-board/data/exportBeatBoard", () => ({
  exportBoardsPdf: vi.fn(async () => true),
  storedBoardRecord: async (board: { title: string; type: string }) => ({ title: board.title, docType: board.type }),
}));

const context = { projectId: "p1", projectTitle: "Night Shift", brand: undefined, timeFormat: "24h" as const };

beforeEach(() => vi.clearAllMocks());

describe("a dashboard export", () => {
  it("says there is no script when the project has none", async () => {
    vi.mocked(loadCombineSection).mockResolvedValue({ status: "skip", present: false });
    expect(await runDashboardPdfExport("script", context, {})).toEqual({
      status: "skip",
      hint: "No script yet. Write one first, then export it here.",
    });
    expect(exportScriptPdf).not.toHaveBeenCalled();
  });

  it("exports the shot list at the chosen orientation and page size, or says there is nothing to export", async () => {
    vi.mocked(loadCombineSection).mockResolvedValue({ status: "skip", present: false });
    expect(await runDashboardPdfExport("shotlist", context, {})).toEqual({
      status: "skip",
      hint: "No scenes or shots yet. Build the shot list first, then export it here.",
    });
    expect(generatePdf).not.toHaveBeenCalled();
    const request = {
      templateType: "shotlist",
      data: { project: { name: "Night Shift" }, shots: [] },
      filename: "Night-Shift-shotlist.pdf",
      orientation: "landscape" as const,
    };
    vi.mocked(loadCombineSection).mockResolvedValue({
      status: "ready",
      cover: { label: "Shot List", descriptor: "Storyboard cards, 0 shots" },
      job: { kind: "request", request },
    });
    expect(await runDashboardPdfExport("shotlist", context, { orientation: "portrait", pageSize: "a4" })).toEqual({
      status: "done",
      success: true,
    });
    expect(generatePdf).toHaveBeenCalledWith({
      ...request,
      data: { ...request.data, exportedBy: "Ann Lee" },
      orientation: "portrait",
      pageSize: "a4",
      projectId: "p1",
    });
  });

  it("says what is missing for each kind whose section skips", async () => {
    const cases = [
      { surface: "schedule", skip: { present: false }, hint: "No shoot days yet. Plan the schedule first, then export it here." },
      { surface: "gear", skip: { present: false }, hint: "No gear items yet. Add gear first, then export it here." },
      { surface: "callsheet", skip: { present: false }, hint: "No callsheets yet. Create one first, then export it here." },
      {
        surface: "callsheet",
        skip: { present: true, hint: "Publish the callsheet first to include it" },
        hint: "Publish the callsheet first, then export it here.",
      },
      { surface: "gear", skip: { present: true, hint: "A loader's own hint" }, hint: "A loader's own hint" },
    ] as const;
    for (const { surface, skip, hint } of cases) {
      vi.mocked(loadCombineSection).mockResolvedValue({ status: "skip", ...skip });
      expect(await runDashboardPdfExport(surface, context, {}), `${surface} ${JSON.stringify(skip)}`).toEqual({ status: "skip", hint });
    }
    expect(generatePdf).not.toHaveBeenCalled();
    expect(exportCallsheetPdf).not.toHaveBeenCalled();
  });

  it("exports the chosen call sheet's published version at its own page setup", async () => {
    const layout = { pageSize: "a4", pageOrientation: "portrait", pages: [] } as unknown as CallsheetLayout;
    const liveData = { callsheet: { title: "Pier" } } as unknown as CallsheetLiveData;
    vi.mocked(loadCombineSection).mockResolvedValue({
      status: "ready",
      cover: { label: "Call Sheet", descriptor: "Roster, schedule, locations" },
      job: { kind: "callsheet", layout, liveData, brandData: null, timeFormat: "24h", projectId: "p1" },
    });
    expect(await runDashboardPdfExport("callsheet", context, { callsheetId: "c2" })).toEqual({ status: "done", success: true });
    expect(loadCombineSection).toHaveBeenCalledWith("callsheet", { ...context, callsheetId: "c2" });
    expect(exportCallsheetPdf).toHaveBeenCalledWith({ layout, liveData, timeFormat: "24h", projectId: "p1" });
  });

  it("exports a document's saved blocks, and says why when it cannot", async () => {
    const blocks = [{ type: "paragraph", content: [{ type: "text", text: "Hello" }] }];
    const cases: { options: { documentId?: string }; stored: { data: unknown; error: unknown }; hint: string | null }[] = [
      { options: {}, stored: { data: null, error: null }, hint: "Pick a document to export." },
      { options: { documentId: "d1" }, stored: { data: null, error: { message: "denied" } }, hint: "That document could not be loaded." },
      { options: { documentId: "d1" }, stored: { data: null, error: null }, hint: "That document could not be loaded." },
      {
        options: { documentId: "d1" },
        stored: { data: { title: "Notes", content: { blocknote: { blocks: [] } } }, error: null },
        hint: "This document has no saved content yet. Open it once so its content saves, then export it here.",
      },
      {
        options: { documentId: "d1" },
        stored: { data: { title: " Notes ", content: { blocknote: { blocks } } }, error: null },
        hint: null,
      },
    ];
    for (const { options, stored, hint } of cases) {
      storedDocument.current = stored;
      const outcome = await runDashboardPdfExport("document", context, options);
      expect(outcome).toEqual(hint ? { status: "skip", hint } : { status: "done", success: true });
    }
    expect(exportDocumentHtml).toHaveBeenCalledTimes(1);
    expect(exportDocumentHtml).toHaveBeenCalledWith(blocks, {
      documentTitle: "Notes",
      projectName: "Night Shift",
      brandData: undefined,
      filenameStem: "Reelmark_Document",
      projectId: "p1",
    });
  });

  it("exports the script through its own exporter at the chosen page size, letter by default", async () => {
    vi.mocked(loadCombineSection).mockResolvedValue({
      status: "ready",
      cover: { label: "Script", descriptor: "Screenplay" },
      job: {
        kind: "script",
        rawContent: "INT. HOUSE - DAY",
        filename: "Night-Shift-script.pdf",
        scriptOptions: { projectName: "Night Shift" },
      },
    });
    expect(await runDashboardPdfExport("script", context, { pageSize: "a4" })).toEqual({ status: "done", success: true });
    expect(exportScriptPdf).toHaveBeenCalledWith("INT. HOUSE - DAY", "Night-Shift-script.pdf", {
      projectName: "Night Shift",
      pageSize: "a4",
      projectId: "p1",
    });
    await runDashboardPdfExport("script", context, {});
    expect(vi.mocked(exportScriptPdf).mock.calls[1]?.[2]).toMatchObject({ pageSize: "letter" });
  });

  it("needs a ticked board, leaves out boards that cannot be read and says so when none can", async () => {
    expect(await runDashboardPdfExport("boards", context, { boardIds: [] })).toEqual({
      status: "skip",
      hint: "Select at least one board.",
    });
    vi.mocked(loadBoardRow).mockImplementation(async (id) => {
      if (id === "gone") throw new Error("no row");
      return { id, title: "Plan", type: "whiteboard", content: null, thumb_path: null };
    });
    expect(await runDashboardPdfExport("boards", context, { boardIds: ["gone"] })).toEqual({
      status: "skip",
      hint: "Those boards could not be loaded.",
    });
    expect(await runDashboardPdfExport("boards", context, { boardIds: ["gone", "b1"] })).toEqual({ status: "done", success: true });
    expect(exportBoardsPdf).toHaveBeenCalledWith(
      expect.objectContaining({ projectId: "p1", records: [{ title: "Plan", docType: "whiteboard" }], orientation: "landscape" }),
    );
  });

  it("ends a failure while exporting as the retry hint", async () => {
    vi.mocked(loadCombineSection).mockRejectedValue(new Error("offline"));
    const logged = vi.spyOn(console, "error").mockImplementation(() => undefined);
    expect(await runDashboardPdfExport("script", context, {})).toEqual({
      status: "skip",
      hint: "Could not load this export's data. Try again in a moment.",
    });
    expect(logged).toHaveBeenCalledWith("pdf create: script export failed", expect.any(Error));
    logged.mockRestore();
  });
});
