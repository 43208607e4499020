// The loaders of the combined export: each turns one kind of the project's documents into a
// ready export job with its cover entry, or says why it cannot be included. Each reads only rows
// of the project and builds its part with the owning page's own export data, so a part prints as
// that page's export does.
import { readPublishedSnapshot } from "@/features/callsheets/data/publishedSnapshot";
import { isNativeCallsheetSnapshot, snapshotTimeFormat, snapshotToLiveData } from "@/features/callsheets/model/snapshot";
import { fetchProjectEquipment } from "@/features/gear/data/equipmentApi";
import { exportedGear, GEAR_EXPORT_DEFAULTS, gearFileName } from "@/features/gear/model/gearExport";
import { readScheduleExportRows } from "@/features/schedule/data/scheduleExportRows";
import { buildScheduleExportDays, scheduleFileName } from "@/features/schedule/model/scheduleExport";
import { supabase } from "@/lib/backend/supabase";
import { readShotlistExportRows } from "@/features/shotlist/data/shotlistExportRows";
import { shotlistExportData } from "@/features/shotlist/model/shotlistExport";
import { fetchCanonicalScriptId } from "@/features/script/data/fetchCanonicalScriptId";
import { fetchProjectTitlePage } from "@/features/script/data/titlePageStore";
import { exportFileName } from "../model/exportFileName";
import {
  COMBINE_SECTION_TYPES,
  coverEntryOf,
  PUBLISH_CALLSHEET_FIRST,
  REPUBLISH_CALLSHEET,
  type CombineContext,
  type CombineSectionType,
  type SectionResult,
} from "../model/combineSections";

const ABSENT: SectionResult = { status: "skip", present: false };

function rowsOf<T>(result: { data: unknown; error: { message: string } | null }): T[] {
  if (result.error) throw new Error(result.error.message);
  return (result.data as T[] | null) ?? [];
}

const hyphenated = (text: string) => text.trim().replace(/\s+/g, "-");

// The combined export stamps its own exporter on every part's request when it downloads.
const LATER_EXPORTER = "";

/** The page's call sheet, else one of the project's, as its newest published version draws it. */
async function loadCallsheet(context: CombineContext): Promise<SectionResult> {
  const read = await readPublishedSnapshot(context.projectId, context.callsheetId);
  if (!read.callsheet) return ABSENT;
  if (read.snapshot === null) return { status: "skip", present: true, hint: PUBLISH_CALLSHEET_FIRST };
  if (!isNativeCallsheetSnapshot(read.snapshot)) return { status: "skip", present: true, hint: REPUBLISH_CALLSHEET };
  const { layout, liveData } = snapshotToLiveData(read.snapshot);
  return {
    status: "ready",
    cover: coverEntryOf.callsheet(),
    job: {
      kind: "callsheet",
      layout,
      liveData,
      brandData: context.brand ?? null,
      timeFormat: snapshotTimeFormat(read.snapshot),
      projectId: context.projectId,
    },
  };
}

/** Every shoot day at compact detail, as the schedule's own export prints them. */
async function loadSchedule(context: CombineContext): Promise<SectionResult> {
  const rows = await readScheduleExportRows(context.projectId);
  if (!rows) return ABSENT;
  const days = buildScheduleExportDays(rows.days, rows.inputs, "compact", [], context.timeFormat);
  return {
    status: "ready",
    cover: coverEntryOf.schedule(days.length),
    job: {
      kind: "request",
      request: {
        templateType: "schedule",
        data: {
          project: { name: context.projectTitle },
          days,
          detailLevel: "compact",
          exportDate: new Date().toLocaleDateString(),
          exportedBy: LATER_EXPORTER,
        },
        filename: scheduleFileName(context.projectTitle),
        orientation: "landscape",
        brandData: context.brand,
        projectId: context.projectId,
      },
    },
  };
}

/** The whole gear list by department, as the gear page's export prints it unfiltered. */
async function loadGear(context: CombineContext): Promise<SectionResult> {
  const items = await fetchProjectEquipment(context.projectId);
  if (items.length === 0) return ABSENT;
  const gear = exportedGear(items, GEAR_EXPORT_DEFAULTS);
  return {
    status: "ready",
    cover: coverEntryOf.gear(gear.length),
    job: {
      kind: "request",
      request: {
        templateType: "gearlist",
        data: {
          project: { name: context.projectTitle || "Untitled Project" },
          gear,
          gearGroupBy: "department",
          exportDate: new Date().toLocaleDateString(),
          exportedBy: LATER_EXPORTER,
        },
        filename: gearFileName(context.projectTitle),
        orientation: "portrait",
        brandData: context.brand,
        projectId: context.projectId,
      },
    },
  };
}

/** The shot list's active version, printed as the shot list's own export prints all its scenes. */
async function loadShotlist(context: CombineContext): Promise<SectionResult> {
  const [rows, projects] = await Promise.all([
    readShotlistExportRows(context.projectId),
    supabase.from("projects").select("title, aspect_ratio").eq("id", context.projectId).limit(1),
  ]);
  if (!rows) return ABSENT;
  const project = rowsOf<{ title: string | null; aspect_ratio: string | null }>(projects)[0];
  const title = project?.title?.trim() || "";
  const data = shotlistExportData(
    {
      ...rows,
      projectTitle: title,
      aspectRatio: project?.aspect_ratio ?? null,
      exportedBy: LATER_EXPORTER,
      exportDate: new Date().toLocaleDateString(),
    },
    { filterMode: "all" },
  );
  return {
    status: "ready",
    cover: coverEntryOf.shotlist(data.shots.length),
    job: {
      kind: "request",
      request: {
        templateType: "shotlist",
        data,
        filename: `${hyphenated(title || "shotlist")}-shotlist.pdf`,
        orientation: "landscape",
        brandData: context.brand,
        projectId: context.projectId,
      },
    },
  };
}

/** The project's own screenplay, printed as its own export prints it, title page first. */
async function loadScript(context: CombineContext): Promise<SectionResult> {
  const scriptId = await fetchCanonicalScriptId(context.projectId);
  if (!scriptId) return ABSENT;
  const script = rowsOf<{ raw_content: string | null }>(
    await supabase.from("scripts").select("raw_content").eq("id", scriptId).eq("project_id", context.projectId).limit(1),
  )[0];
  const rawContent = script?.raw_content ?? "";
  if (rawContent.trim() === "") return ABSENT;
  const titlePage = await fetchProjectTitlePage(context.projectId);
  // Without a title on the title page or a brand, the script goes under the project's name.
  const title = titlePage.title.trim() || context.brand?.name?.trim() || context.projectTitle.trim();
  return {
    status: "ready",
    cover: coverEntryOf.script(),
    job: {
      kind: "script",
      rawContent,
      filename: exportFileName(title, "script"),
      scriptOptions: {
        projectName: title || null,
        pdfOptions: { titlePage: true, sceneNumbers: true, font: "Courier", watermark: "" },
        titlePageData: titlePage,
        ...(context.brand ? { brandData: context.brand } : {}),
        projectId: context.projectId,
      },
    },
  };
}

const LOADERS: Readonly<Record<CombineSectionType, (context: CombineContext) => Promise<SectionResult>>> = {
  callsheet: loadCallsheet,
  schedule: loadSchedule,
  shotlist: loadShotlist,
  gear: loadGear,
  script: loadScript,
};

/** One section; a loader that fails counts as absent, so the others still load. */
export async function loadCombineSection(type: CombineSectionType, context: CombineContext): Promise<SectionResult> {
  try {
    return await LOADERS[type](context);
  } catch (error) {
    console.error(`combine: failed to build ${type} section`, error);
    return ABSENT;
  }
}

export async function loadCombineSections(context: CombineContext): Promise<Record<CombineSectionType, SectionResult>> {
  const results = await Promise.all(COMBINE_SECTION_TYPES.map((type) => loadCombineSection(type, context)));
  return Object.fromEntries(COMBINE_SECTION_TYPES.map((type, index) => [type, results[index]])) as Record<
    CombineSectionType,
    SectionResult
  >;
}
