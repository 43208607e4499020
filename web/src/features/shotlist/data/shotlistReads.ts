// The shot list's plain reads of its rows, shared by its query hooks and by exports made away
// from its page.
import { supabase } from "@/lib/backend/supabase";

import type { CustomFieldValue, ShotCustomField } from "../model/customFields";
import { failOn, SHOT_COLUMNS, type Scene, type Shot } from "./shotlistRows";

export type CustomValuesMap = Record<string, Record<string, CustomFieldValue>>;
export type CustomFieldValueRow = { shot_id: string; field_id: string } & CustomFieldValue;

/** The project's scenes in order, each with its screenplay scene's number, in one backend call. */
export async function readScenes(projectId: string): Promise<Scene[]> {
  const { data, error } = await supabase.rpc("shotlist_scenes", { p_project_id: projectId });
  failOn(error);
  return (data ?? []) as Scene[];
}

export async function readShots(projectId: string, versionId: string): Promise<Shot[]> {
  const { data, error } = await supabase
    .from("shots")
    .select(SHOT_COLUMNS)
    .eq("project_id", projectId)
    .eq("version_id", versionId)
    .order("position");
  failOn(error);
  return (data ?? []) as Shot[];
}

/** The shots of the project's working version, read without waiting for the version's own read. */
export async function readActiveVersionShots(projectId: string): Promise<Shot[]> {
  const { data, error } = await supabase
    .from("shots")
    .select(`${SHOT_COLUMNS}, working:shotlist_versions!inner()`)
    .eq("project_id", projectId)
    .eq("working.is_active", true)
    .order("position");
  failOn(error);
  return (data ?? []) as unknown as Shot[];
}

/** The project's custom fields that are not archived, in their order. */
export async function readCustomFields(projectId: string): Promise<ShotCustomField[]> {
  const { data, error } = await supabase
    .from("shot_custom_fields")
    .select("*")
    .eq("project_id", projectId)
    .eq("is_archived", false)
    .order("position");
  failOn(error);
  return ((data ?? []) as ShotCustomField[]).map((field) => ({ ...field, options: field.options ?? [] }));
}

export async function readCustomFieldValues(projectId: string): Promise<CustomFieldValueRow[]> {
  const { data, error } = await supabase
    .from("shot_custom_field_values")
    .select("shot_id, field_id, value_text, value_option")
    .eq("project_id", projectId);
  failOn(error);
  return (data ?? []) as CustomFieldValueRow[];
}

/** Each shot's values by field id. */
export function customValuesMap(rows: readonly CustomFieldValueRow[]): CustomValuesMap {
  const map: CustomValuesMap = {};
  for (const row of rows) (map[row.shot_id] ??= {})[row.field_id] = { value_text: row.value_text, value_option: row.value_option };
  return map;
}
