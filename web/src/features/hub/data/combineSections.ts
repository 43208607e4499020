// The loaders of the combined export: each turns one kind of the project's documents into a
// ready export job with its cover entry, or says why it cannot be included. Each reads only rows
// of the project.
//
// Of the five kinds the shot list and the screenplay have their rows in this system yet. Call
// sheets, the shooting schedule and the gear list come with their own pages; until then their
// loaders find no such document, and the section does not list them.
import { supabase } from "@/lib/backend/supabase";
import { readShotlistExportRows } from "@/features/shotlist/data/shotlistExportRows";
import { shotlistExportData } from "@/features/shotlist/model/shotlistExport";
import { fetchCanonicalScriptId } from "@/features/script/data/fetchCanonicalScriptId";
import { fetchProjectTitlePage } from "@/features/script/data/titlePageStore";
import { buildExportFileName } from "@/features/script/model/exportFileName";
import {
  COMBINE_SECTION_TYPES,
  coverEntryOf,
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
      // The combined export stamps its own exporter on every part's request when it downloads.
      exportedBy: "",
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
      filename: buildExportFileName(title, null, "pdf"),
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
  callsheet: async () => ABSENT,
  schedule: async () => ABSENT,
  shotlist: loadShotlist,
  gear: async () => ABSENT,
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
