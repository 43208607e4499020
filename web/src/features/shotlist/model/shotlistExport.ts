// The shot list's PDF: which scenes the export keeps and the data the "shotlist" and
// "storyboard" templates print. Shots without a scene are never exported.
import type { Scene, Shot } from "../data/shotlistRows";
import { customColumnKey, type CustomFieldValue, type ShotCustomField } from "./customFields";
import { formatDuration } from "./durationUtils";

export type ExportFilterMode = "all" | "int" | "ext" | "time_of_day" | "custom";
export type ExportLayout = "table" | "storyboard";

export interface ShotlistExportFilter {
  filterMode: ExportFilterMode;
  timeOfDay?: string;
  selectedSceneIds?: readonly string[];
}

export const EXPORT_FILTER_MODES: readonly { value: ExportFilterMode; label: string }[] = [
  { value: "all", label: "All scenes" },
  { value: "int", label: "Interior only (INT)" },
  { value: "ext", label: "Exterior only (EXT)" },
  { value: "time_of_day", label: "By time of day" },
  { value: "custom", label: "Custom selection" },
];

export const EXPORT_TIMES_OF_DAY = ["Day", "Night", "Dusk", "Dawn"] as const;

export function exportedScenes(scenes: readonly Scene[], filter: ShotlistExportFilter): Scene[] {
  switch (filter.filterMode) {
    case "int":
      return scenes.filter((scene) => scene.setting === "INT");
    case "ext":
      return scenes.filter((scene) => scene.setting === "EXT");
    case "time_of_day":
      return scenes.filter((scene) => scene.time_of_day === (filter.timeOfDay ?? "Day"));
    case "custom": {
      if (!filter.selectedSceneIds) return [...scenes];
      const chosen = new Set(filter.selectedSceneIds);
      return scenes.filter((scene) => chosen.has(scene.id));
    }
    default:
      return [...scenes];
  }
}

/** The scene's number in the screenplay, else its place (from 1) in the full scene list. */
export function sceneNumberOf(scene: Scene, allScenes: readonly Scene[]): string {
  const scripted = scene.script_scene?.scene_number?.trim();
  return scripted || String(allScenes.findIndex((entry) => entry.id === scene.id) + 1);
}

export interface ExportInputs {
  projectTitle: string | null;
  aspectRatio: string | null;
  scenes: readonly Scene[];
  shotsByScene: Readonly<Record<string, readonly Shot[]>>;
  castLabelOf: (shotId: string) => string | null;
  fields: readonly ShotCustomField[];
  valuesOf: (shotId: string) => Readonly<Record<string, CustomFieldValue>> | undefined;
  exportedBy: string;
  exportDate: string;
}

function customValues(fields: readonly ShotCustomField[], values: Readonly<Record<string, CustomFieldValue>> | undefined) {
  const out: Record<string, string> = {};
  for (const field of fields) {
    const value = values?.[field.id];
    if (!value) continue;
    if (field.field_type === "text") {
      if (value.value_text) out[customColumnKey(field.id)] = value.value_text;
    } else if (value.value_option) {
      out[customColumnKey(field.id)] = field.options.find((option) => option.key === value.value_option)?.label ?? value.value_option;
    }
  }
  return out;
}

export function shotlistExportData(inputs: ExportInputs, filter: ShotlistExportFilter) {
  const kept = exportedScenes(inputs.scenes, filter);
  const fields = inputs.fields.filter((field) => !field.is_archived);
  return {
    project: { name: inputs.projectTitle?.trim() || "Untitled Project", aspectRatio: inputs.aspectRatio },
    scenes: kept.map((scene) => ({
      id: scene.id,
      name: scene.name,
      location: scene.location_name,
      timeOfDay: scene.time_of_day,
      setting: scene.setting,
      sceneNumber: sceneNumberOf(scene, inputs.scenes),
    })),
    shots: kept.flatMap((scene) =>
      (inputs.shotsByScene[scene.id] ?? []).map((shot) => ({
        sceneId: scene.id,
        shotNumber: shot.shot_number,
        description: shot.description,
        type: shot.type,
        angle: shot.angle,
        movement: shot.movement,
        duration: shot.duration === null || shot.duration === "" ? null : formatDuration(shot.duration),
        lens: shot.lens,
        status: shot.status,
        notes: shot.notes,
        storyboardUrl: shot.storyboard_url ?? null,
        cast: inputs.castLabelOf(shot.id),
        customFields: customValues(fields, inputs.valuesOf(shot.id)),
      })),
    ),
    exportDate: inputs.exportDate,
    exportedBy: inputs.exportedBy,
    customFields: fields.map((field) => ({ id: field.id, key: field.key, label: field.label, field_type: field.field_type })),
  };
}

export const exportTemplateOf = (layout: string | undefined) => (layout === "storyboard" ? "storyboard" : "shotlist");
