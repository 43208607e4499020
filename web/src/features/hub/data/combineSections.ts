// The loaders of the combined export: each turns one kind of the project's documents into a
// ready export job with its cover entry, or says why it cannot be included. Each reads only rows
// of the project.
//
// Of the five kinds the shot list and the screenplay have their rows in this system yet. Call
// sheets, the shooting schedule and the gear list come with their own pages; until then their
// loaders find no such document, and the section does not list them.
import { supabase } from "@/lib/backend/supabase";
import { castMemberLabel } from "@/features/people/data/useProjectCast";
import { customColumnKey, type CustomFieldOption, type CustomFieldType } from "@/features/shotlist/model/customFields";
import { formatDuration } from "@/features/shotlist/model/durationUtils";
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

interface SceneRow {
  id: string;
  name: string;
  location_name: string | null;
  time_of_day: string;
  setting: string;
}

interface ShotRow {
  id: string;
  shotlist_scene_id: string | null;
  shot_number: string | null;
  description: string | null;
  type: string;
  angle: string;
  movement: string;
  duration: string | null;
  lens: string | null;
  status: string;
  notes: string | null;
  storyboard_url: string | null;
}

interface CastRow {
  id: string;
  actor_name: string | null;
  character_name: string;
}

interface FieldRow {
  id: string;
  label: string;
  field_type: CustomFieldType;
  options: CustomFieldOption[] | null;
}

interface FieldValueRow {
  shot_id: string;
  field_id: string;
  value_text: string | null;
  value_option: string | null;
}

/** Each shot's linked cast as one label, in the cast list's order; shots without cast are absent. */
function castLabelsByShot(cast: readonly CastRow[], links: readonly { shot_id: string; cast_id: string }[]) {
  const labels = new Map<string, string[]>();
  const order = new Map(cast.map((member, index) => [member.id, index]));
  const byId = new Map(cast.map((member) => [member.id, member]));
  const sorted = [...links].sort((a, b) => (order.get(a.cast_id) ?? 0) - (order.get(b.cast_id) ?? 0));
  for (const link of sorted) {
    const member = byId.get(link.cast_id);
    const label = member ? castMemberLabel(member) : "";
    if (label) labels.set(link.shot_id, [...(labels.get(link.shot_id) ?? []), label]);
  }
  return new Map([...labels].map(([shotId, names]) => [shotId, names.join(", ")]));
}

/** Each shot's custom-field texts under the fields' column keys: a text as it is, an option by its label. */
function customFieldsByShot(fields: readonly FieldRow[], values: readonly FieldValueRow[]) {
  const byId = new Map(fields.map((field) => [field.id, field]));
  const byShot = new Map<string, Record<string, string>>();
  for (const value of values) {
    const field = byId.get(value.field_id);
    if (!field) continue;
    const text =
      field.field_type === "text"
        ? (value.value_text ?? "")
        : ((field.options ?? []).find((option) => option.key === value.value_option)?.label ?? value.value_option ?? "");
    byShot.set(value.shot_id, { ...byShot.get(value.shot_id), [customColumnKey(field.id)]: text });
  }
  return byShot;
}

async function loadShotlist(context: CombineContext): Promise<SectionResult> {
  const version = rowsOf<{ id: string }>(
    await supabase.from("shotlist_versions").select("id").eq("project_id", context.projectId).eq("is_active", true).limit(1),
  )[0];
  if (!version) return ABSENT;
  const [scenes, shots, projects, cast, castLinks, fields, fieldValues] = await Promise.all([
    supabase.from("scenes").select("id, name, location_name, time_of_day, setting").eq("project_id", context.projectId).order("position"),
    supabase
      .from("shots")
      .select("id, shotlist_scene_id, shot_number, description, type, angle, movement, duration, lens, status, notes, storyboard_url")
      .eq("project_id", context.projectId)
      .eq("version_id", version.id)
      .order("position"),
    supabase.from("projects").select("title, aspect_ratio").eq("id", context.projectId).limit(1),
    supabase.from("project_cast").select("id, actor_name, character_name").eq("project_id", context.projectId).order("created_at"),
    supabase.from("shot_cast_links").select("shot_id, cast_id").eq("project_id", context.projectId),
    supabase
      .from("shot_custom_fields")
      .select("id, label, field_type, options")
      .eq("project_id", context.projectId)
      .eq("is_archived", false)
      .order("position"),
    supabase.from("shot_custom_field_values").select("shot_id, field_id, value_text, value_option").eq("project_id", context.projectId),
  ]);
  const sceneRows = rowsOf<SceneRow>(scenes);
  const shotRows = rowsOf<ShotRow>(shots);
  if (sceneRows.length === 0 || shotRows.length === 0) return ABSENT;
  const project = rowsOf<{ title: string | null; aspect_ratio: string | null }>(projects)[0];
  const fieldRows = rowsOf<FieldRow>(fields);
  const castOf = castLabelsByShot(rowsOf<CastRow>(cast), rowsOf<{ shot_id: string; cast_id: string }>(castLinks));
  const customOf = customFieldsByShot(fieldRows, rowsOf<FieldValueRow>(fieldValues));
  const sceneIds = new Set(sceneRows.map((scene) => scene.id));
  const exported = shotRows
    .filter((shot) => shot.shotlist_scene_id !== null && sceneIds.has(shot.shotlist_scene_id))
    .map((shot) => ({
      sceneId: shot.shotlist_scene_id,
      shotNumber: shot.shot_number,
      description: shot.description,
      type: shot.type,
      angle: shot.angle,
      movement: shot.movement,
      duration: formatDuration(shot.duration?.trim()) || null,
      lens: shot.lens,
      status: shot.status,
      notes: shot.notes,
      storyboardUrl: shot.storyboard_url ?? null,
      cast: castOf.get(shot.id) ?? null,
      customFields: customOf.get(shot.id) ?? {},
    }));
  const title = project?.title?.trim() || "";
  return {
    status: "ready",
    cover: coverEntryOf.shotlist(exported.length),
    job: {
      kind: "request",
      request: {
        templateType: "shotlist",
        data: {
          project: { name: title || "Untitled Project", aspectRatio: project?.aspect_ratio ?? null },
          scenes: sceneRows.map((scene) => ({
            id: scene.id,
            name: scene.name,
            location: scene.location_name,
            timeOfDay: scene.time_of_day,
            setting: scene.setting,
          })),
          shots: exported,
          exportDate: new Date().toLocaleDateString(),
          customFields: fieldRows.map((field) => ({
            id: field.id,
            key: customColumnKey(field.id),
            label: field.label,
            field_type: field.field_type,
          })),
        },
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
