// One PDF export started from the share dashboard: the same loaders and exporters the owning
// pages use, ending as a hint when there is nothing to export.
import { format } from "date-fns";

import { exportCallsheetPdf } from "@/features/callsheets/pages/exportCallsheetPdf";
import { loadCombineSection } from "@/features/hub/data/combineSections";
import { getExportedByName } from "@/features/hub/data/exportedByName";
import { generatePdf } from "@/features/hub/data/pdfExport";
import type { BrandData } from "@/features/hub/model/brandData";
import type { PdfOrientation, PdfPageSize } from "@/features/hub/model/pdfRequest";
import { loadBoardRow } from "@/features/rich-docs/beat-board/data/boardStore";
import { exportBoardsPdf, storedBoardRecord } from "@/features/rich-docs/beat-board/data/exportBeatBoard";
import { exportDocumentHtml } from "@/features/rich-docs/editor/data/exportPdf";
import { readInitialBlocks } from "@/features/rich-docs/editor/model/documentContent";
import { readOverview } from "@/features/people/data/usePeopleOverview";
import { peopleListRequest, type PeopleInclude } from "@/features/people/model/peopleExport";
import { numberShootDays } from "@/features/schedule/model/shootDays";
import { exportScriptPdf } from "@/features/script/export/exportScriptPdf";
import { exportTemplateOf, type ExportLayout } from "@/features/shotlist/model/shotlistExport";
import { supabase } from "@/lib/backend/supabase";
import {
  BOARDS_UNREADABLE,
  boardsFileName,
  CALLSHEET_NOT_PUBLISHED,
  DOCUMENT_NOT_SAVED,
  DOCUMENT_UNREADABLE,
  EXPORT_DATA_FAILED,
  NO_BOARDS_TICKED,
  NO_CALLSHEET_TO_EXPORT,
  NO_DAYS_TO_EXPORT,
  NO_DOCUMENT_PICKED,
  NO_GEAR_TO_EXPORT,
  NO_PEOPLE_TO_EXPORT,
  NO_SCRIPT_TO_EXPORT,
  NO_SHOTS_TO_EXPORT,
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
  documentId?: string;
  callsheetId?: string;
  layout?: ExportLayout;
  include?: PeopleInclude;
  includeAvailability?: boolean;
}

/** A kind whose section renders as one request to the PDF service, at the chosen page setup. */
function exportRequestSection(type: "schedule" | "shotlist" | "gear", emptyHint: string) {
  return async (context: DashboardExportContext, options: DashboardExportOptions): Promise<PdfExportOutcome> => {
    const section = await loadCombineSection(type, { ...context, callsheetId: null });
    if (section.status === "skip") return { status: "skip", hint: section.hint ?? emptyHint };
    const { job } = section;
    if (job.kind !== "request") throw new Error(`the ${type} section gave a ${job.kind} job`);
    const { request } = job;
    const result = await generatePdf({
      ...request,
      // The shot list prints as cards through the storyboard template.
      templateType: type === "shotlist" ? exportTemplateOf(options.layout) : request.templateType,
      data: { ...request.data, exportedBy: await getExportedByName() },
      orientation: options.orientation ?? request.orientation,
      pageSize: options.pageSize ?? request.pageSize,
      projectId: context.projectId,
    });
    return { status: "done", success: result.success };
  };
}

/** The chosen call sheet's newest published version, at the sheet's own page setup. */
async function exportCallsheet(context: DashboardExportContext, options: DashboardExportOptions): Promise<PdfExportOutcome> {
  const section = await loadCombineSection("callsheet", { ...context, callsheetId: options.callsheetId ?? null });
  if (section.status === "skip") {
    return { status: "skip", hint: section.present ? CALLSHEET_NOT_PUBLISHED : (section.hint ?? NO_CALLSHEET_TO_EXPORT) };
  }
  const { job } = section;
  if (job.kind !== "callsheet") throw new Error(`the callsheet section gave a ${job.kind} job`);
  const result = await exportCallsheetPdf({
    layout: job.layout,
    liveData: job.liveData,
    ...(job.brandData ? { brandData: job.brandData } : {}),
    timeFormat: job.timeFormat,
    projectId: context.projectId,
  });
  return { status: "done", success: result.success };
}

function rowsOf<T>(result: { data: unknown; error: { message: string } | null }): T[] {
  if (result.error) throw new Error(result.error.message);
  return (result.data as T[] | null) ?? [];
}

type AvailabilityRow = { shoot_day_id: string; status: string };

/** The roster with each person's answer per shoot day, as the people page prints it. */
async function exportPeople(context: DashboardExportContext, options: DashboardExportOptions): Promise<PdfExportOutcome> {
  const { projectId } = context;
  const [cast, crew, days, castAnswers, crewAnswers] = await Promise.all([
    readOverview<{ is_archived?: unknown }>("get_cast_overview", projectId),
    readOverview<{ is_archived?: unknown }>("get_crew_overview", projectId),
    supabase.from("shoot_days").select("id, date, label").eq("project_id", projectId).order("date"),
    supabase.from("cast_availability").select("cast_id, shoot_day_id, status").eq("project_id", projectId),
    supabase.from("crew_availability").select("crew_id, shoot_day_id, status").eq("project_id", projectId),
  ]);
  const people = { cast: cast.filter((row) => !row.is_archived), crew: crew.filter((row) => !row.is_archived) };
  if (people.cast.length === 0 && people.crew.length === 0) return { status: "skip", hint: NO_PEOPLE_TO_EXPORT };
  const availability = [
    ...rowsOf<AvailabilityRow & { cast_id: string }>(castAnswers).map((row) => ({ ...row, entity_id: row.cast_id })),
    ...rowsOf<AvailabilityRow & { crew_id: string }>(crewAnswers).map((row) => ({ ...row, entity_id: row.crew_id })),
  ];
  const result = await generatePdf(
    peopleListRequest(
      {
        title: context.projectTitle,
        ...people,
        shootDays: numberShootDays(rowsOf<{ id: string; date: string; label: string | null }>(days)),
        availability,
      },
      {
        include: options.include ?? "both",
        orientation: options.orientation ?? "portrait",
        pageSize: options.pageSize ?? "letter",
        includeAvailability: options.includeAvailability ?? true,
        dayColumns: "all",
      },
      { date: format(new Date(), "yyyy-MM-dd"), exportedBy: await getExportedByName(), brandData: context.brand, projectId },
    ),
  );
  return { status: "done", success: result.success };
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

async function exportDocument(context: DashboardExportContext, options: DashboardExportOptions): Promise<PdfExportOutcome> {
  if (!options.documentId) return { status: "skip", hint: NO_DOCUMENT_PICKED };
  const { data, error } = await supabase
    .from("documents")
    .select("title, content")
    .eq("id", options.documentId)
    .eq("project_id", context.projectId)
    .maybeSingle();
  if (error || !data) return { status: "skip", hint: DOCUMENT_UNREADABLE };
  const blocks = readInitialBlocks((data as { content: unknown }).content);
  if (!blocks) return { status: "skip", hint: DOCUMENT_NOT_SAVED };
  const result = await exportDocumentHtml(blocks, {
    documentTitle: (data as { title: string | null }).title?.trim() ?? "",
    projectName: context.projectTitle,
    brandData: context.brand,
    filenameStem: "Reelmark_Document",
    projectId: context.projectId,
  });
  return { status: "done", success: result.success };
}

const EXPORTERS: Readonly<Record<PdfExportSurface, typeof exportScript>> = {
  schedule: exportRequestSection("schedule", NO_DAYS_TO_EXPORT),
  shotlist: exportRequestSection("shotlist", NO_SHOTS_TO_EXPORT),
  gear: exportRequestSection("gear", NO_GEAR_TO_EXPORT),
  people: exportPeople,
  callsheet: exportCallsheet,
  script: exportScript,
  boards: exportBoards,
  document: exportDocument,
};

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
