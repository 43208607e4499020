// The project's working shot-list version as read by every page that writes shots into it.
import { supabase } from "@/lib/backend/supabase";
import { PRESET_PROJECT_ID } from "@/lib/preset/presetProject";
import { failOn, type ShotlistVersion } from "./shotlistRows";

export const SANDBOX_VERSION: ShotlistVersion = Object.freeze({
  id: "preset-sandbox-version",
  project_id: PRESET_PROJECT_ID,
  label: "Sandbox",
  is_active: true,
  snapshot_data: {},
  created_at: new Date(0).toISOString(),
});

const VERSION_COLUMNS = "id, project_id, label, is_active, snapshot_data, created_at";

export async function readActiveVersion(projectId: string): Promise<ShotlistVersion | null> {
  const { data, error } = await supabase
    .from("shotlist_versions")
    .select(VERSION_COLUMNS)
    .eq("project_id", projectId)
    .eq("is_active", true)
    .limit(1)
    .maybeSingle();
  failOn(error);
  return (data as ShotlistVersion | null) ?? null;
}

export async function readAllVersions(projectId: string): Promise<ShotlistVersion[]> {
  const { data, error } = await supabase
    .from("shotlist_versions")
    .select(VERSION_COLUMNS)
    .eq("project_id", projectId)
    .order("created_at", { ascending: false });
  failOn(error);
  return (data ?? []) as ShotlistVersion[];
}
