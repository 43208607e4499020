// The coverage tracker's data: the project's scenes in order with their shots of one shot list
// version (the one given, else the project's active one) counted per scene.
import { useQuery } from "@tanstack/react-query";

import { supabase } from "@/lib/backend/supabase";
import { coverageRows, type CoverageRow } from "../model/coverage";
import { WIDGET_FRESH_MS, widgetQueryRuns } from "./widgetQuery";
import { COVERAGE_TRACKER_KEY } from "./widgetLiveTables";

export const coverageTrackerKey = (projectId: string | undefined, versionId: string | null | undefined) => [
  ...COVERAGE_TRACKER_KEY,
  projectId,
  versionId ?? "active",
];

async function activeVersionId(projectId: string): Promise<string | null> {
  const { data, error } = await supabase
    .from("shotlist_versions")
    .select("id")
    .eq("project_id", projectId)
    .eq("is_active", true)
    .limit(1)
    .maybeSingle();
  if (error) throw error;
  return data?.id ?? null;
}

export async function fetchCoverage(projectId: string, versionId: string | null | undefined): Promise<CoverageRow[]> {
  const scenes = await supabase.from("scenes").select("id, name, position").eq("project_id", projectId).order("position");
  if (scenes.error) throw scenes.error;
  if (scenes.data.length === 0) return [];
  const version = versionId ?? (await activeVersionId(projectId));
  if (!version) return [];
  const shots = await supabase.from("shots").select("id, shotlist_scene_id, status").eq("project_id", projectId).eq("version_id", version);
  if (shots.error) throw shots.error;
  return coverageRows(scenes.data, shots.data);
}

export function useCoverageTracker(projectId: string | undefined, versionId?: string | null) {
  return useQuery({
    queryKey: coverageTrackerKey(projectId, versionId),
    enabled: widgetQueryRuns(projectId),
    staleTime: WIDGET_FRESH_MS,
    queryFn: () => fetchCoverage(projectId as string, versionId),
  });
}
