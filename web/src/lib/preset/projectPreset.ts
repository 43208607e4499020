// The user's project preset: a personal default for how every project looks (column layouts,
// default views, toolbars, overview widgets), kept in `profiles`.project_preset.
import { useQuery } from "@tanstack/react-query";

import { useAuth } from "../auth/AuthProvider";
import { supabase } from "../backend/supabase";
import { passThroughSuspension } from "../offline/writeSuspension";

export type JsonObject = Record<string, unknown>;

export interface ProjectPreset {
  defaultViews?: Record<string, string>;
  columns?: Record<string, JsonObject>;
  overviewLayout?: { kind: "builtin" | "template"; builtinId?: string | null; templateId?: string | null } | null;
  overviewBlocks?: readonly JsonObject[] | null;
  toolbar?: Record<string, JsonObject>;
  toolbarStyle?: string;
  customColumnVisibility?: Record<string, Record<string, boolean>>;
  [key: string]: unknown;
}

export const EMPTY_PRESET: ProjectPreset = Object.freeze({});

export const projectPresetKey = (userId: string | undefined) => ["project_preset", userId] as const;

const PRESET_FRESH_MS = 60_000;

function asPreset(value: unknown): ProjectPreset {
  return typeof value === "object" && value !== null && !Array.isArray(value) ? (value as ProjectPreset) : {};
}

export async function fetchProjectPreset(userId: string): Promise<ProjectPreset> {
  const { data, error } = await supabase.from("profiles").select("project_preset").eq("id", userId).maybeSingle();
  if (error) throw new Error(error.message);
  return asPreset((data as { project_preset?: unknown } | null)?.project_preset);
}

/**
 * Stores the preset in the user's row. It passes the sandbox's write suspension, since the preset
 * is the one thing the sandbox saves, and fails when no row took it.
 */
export async function storeProjectPreset(userId: string, preset: ProjectPreset): Promise<void> {
  const { data, error } = await supabase
    .from("profiles")
    .update(passThroughSuspension({ project_preset: preset }))
    .eq("id", userId)
    .select("id");
  if (error) throw new Error(error.message);
  if (!Array.isArray(data) || data.length === 0) throw new Error("Could not save preset");
}

/** Removes the stored preset; fails when no row took the change. */
export async function clearProjectPreset(userId: string): Promise<void> {
  const { data, error } = await supabase.from("profiles").update({ project_preset: null }).eq("id", userId).select("id");
  if (error) throw new Error(error.message);
  if (!Array.isArray(data) || data.length === 0) throw new Error("Could not clear preset");
}

/** The stored preset (the empty one when nothing is stored), or null before it has loaded. */
export function useProjectPreset(): { preset: ProjectPreset | null; isLoading: boolean } {
  const userId = useAuth().user?.id;
  const query = useQuery({
    queryKey: projectPresetKey(userId),
    enabled: userId !== undefined,
    staleTime: PRESET_FRESH_MS,
    queryFn: () => fetchProjectPreset(userId as string),
  });
  return { preset: query.data ?? null, isLoading: query.isLoading };
}
