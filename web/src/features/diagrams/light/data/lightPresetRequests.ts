// Reads and writes of the signed-in user's rows in `light_presets`. Every write reads its row back
// and hands the preset on only when this page can read it.
import { supabase } from "@/lib/backend/supabase";

import { presetColumns, readPresetRow, type LightPreset, type LightPresetFields } from "../model/lightPresets";

const TABLE = "light_presets";
const UNIQUE_VIOLATION = "23505";

export class PresetNameTakenError extends Error {
  constructor(readonly presetName: string) {
    super(`You already have a preset named "${presetName}"`);
    this.name = "PresetNameTakenError";
  }
}

const UNREADABLE_PRESET = "The saved preset could not be read back";

export interface PresetWrite {
  name: string;
  fields: LightPresetFields;
}

function writtenPreset(name: string, result: { data: unknown; error: { code?: string } | null }): LightPreset {
  if (result.error?.code === UNIQUE_VIOLATION) throw new PresetNameTakenError(name);
  if (result.error) throw result.error;
  const preset = readPresetRow(result.data);
  if (!preset) throw new Error(UNREADABLE_PRESET);
  return preset;
}

/** The user's presets by name; rows this page cannot read are left out. */
export async function listLightPresets(userId: string): Promise<LightPreset[]> {
  const { data, error } = await supabase.from(TABLE).select("*").eq("user_id", userId).order("name", { ascending: true });
  if (error) throw error;
  return (data ?? []).map(readPresetRow).filter((preset): preset is LightPreset => preset !== null);
}

export async function insertLightPreset(userId: string, { name, fields }: PresetWrite): Promise<LightPreset> {
  const result = await supabase
    .from(TABLE)
    .insert({ user_id: userId, name, ...presetColumns(fields) })
    .select("*")
    .single();
  return writtenPreset(name, result);
}

export async function updateLightPreset(userId: string, id: string, { name, fields }: PresetWrite): Promise<LightPreset> {
  const result = await supabase
    .from(TABLE)
    .update({ name, ...presetColumns(fields) })
    .eq("id", id)
    .eq("user_id", userId)
    .select("*")
    .single();
  return writtenPreset(name, result);
}

export async function deleteLightPreset(userId: string, id: string): Promise<void> {
  const { error } = await supabase.from(TABLE).delete().eq("id", id).eq("user_id", userId);
  if (error) throw error;
}
