// One PDF export started from the share dashboard: the same loaders and exporters the owning
// pages use, ending as a hint when there is nothing to export.
import { format } from "date-fns";

import { loadCombineSection } from "@/features/hub/data/combineSections";
import type { BrandData } from "@/features/hub/model/brandData";
import type { PdfOrientation, PdfPageSize } from "@/features/hub/model/pdfRequest";
import { loadBoardRow } from "@/features/rich-docs/beat-board/data/boardStore";
import { exportBoardsPdf, storedBoardRecord } from "@/features/rich-docs/beat-board/data/exportBeatBoard";
import { exportScriptPdf } from "@/features/script/export/exportScriptPdf";
import {
  BOARDS_UNREADABLE,
  boardsFileName,
  EXPORT_DATA_FAILED,
  NO_BOARDS_TICKED,
  NO_SCRIPT_TO_EXPORT,
  type PdfExportOutcome,
  type PdfExportSurface,
} from "../model/pdfExportSurfaces";

export interface DashboardExportContext {
  projectId: string;
  projectTitle: string;
  brand: BrandData | undefined;
  timeFormat: "12h" | "24h";
}

export interface DashboardExportOptions {
  pageSize?: PdfPageSize;
  orientation?: PdfOrientation;
  boardIds?: readonly string[];
}

async function exportScript(context: DashboardExportContext, options: DashboardExportOptions): Promise<PdfExportOutcome> {
  const section = await loadCombineSection("script", { ...context, callsheetId: null });
  if (section.status === "skip") return { status: "skip", hint: section.hint ?? NO_SCRIPT_TO_EXPORT };
  const { job } = section;
  if (job.kind !== "script") throw new Error(`the script section gave a ${job.kind} job`);
  const result = await exportScriptPdf(job.rawContent, job.filename, {
    ...job.scriptOptions,
    pageSize: options.pageSize ?? "letter",
    projectId: context.projectId,
  });
  return { status: "done", success: result.success };
}

async function exportBoards(context: DashboardExportContext, options: DashboardExportOptions): Promise<PdfExportOutcome> {
  const ids = options.boardIds ?? [];
  if (ids.length === 0) return { status: "skip", hint: NO_BOARDS_TICKED };
  // A board that cannot be read (deleted meanwhile) is left out.
  const read = await Promise.all(ids.map((id) => loadBoardRow(id).then(storedBoardRecord, () => null)));
  const records = read.filter((record) => record !== null);
  if (records.length === 0) return { status: "skip", hint: BOARDS_UNREADABLE };
  const success = await exportBoardsPdf({
    projectId: context.projectId,
    records,
    orientation: options.orientation ?? "landscape",
    filename: boardsFileName(format(new Date(), "yyyy-MM-dd")),
    brandData: context.brand,
  });
  return { status: "done", success };
}

const EXPORTERS: Readonly<Record<PdfExportSurface, typeof exportScript>> = { script: exportScript, boards: exportBoards };

export async function runDashboardPdfExport(
  surface: PdfExportSurface,
  context: DashboardExportContext,
  options: DashboardExportOptions,
): Promise<PdfExportOutcome> {
  try {
    return await EXPORTERS[surface](context, options);
  } catch (error) {
    console.error(`pdf create: ${surface} export failed`, error);
    return { status: "skip", hint: EXPORT_DATA_FAILED };
  }
}
