// The backend's two summaries of a project's gear: counts and dates, and the technical totals.
import { useQuery } from "@tanstack/react-query";

import { supabase } from "@/lib/backend/supabase";
import { isBackendProject } from "@/lib/preset/presetProject";
import { useCacheQueryData, useOfflineFallback } from "@/lib/offline/useOfflineFallback";
import { refetchOnMountAlways } from "@/features/schedule/data/dayWrites";
import { EMPTY_TECH_SUMMARY, gearSummaryKey, projectTechSummaryKey, type GearSummary, type ProjectTechSummary } from "../model/equipment";

const SUMMARY_FRESH_MS = 5 * 60_000;
const TECH_FRESH_MS = 15_000;

async function callSummary<T>(name: string, projectId: string): Promise<T | null> {
  const { data, error } = await supabase.rpc(name, { p_project_id: projectId });
  if (error) throw new Error(error.message);
  return (data ?? null) as T | null;
}

export function useGearSummary(projectId: string | undefined) {
  const key = gearSummaryKey(projectId ?? "");
  const query = useQuery({
    queryKey: key,
    // The sandbox's sample project has no rows on the backend: its summaries come from its sample.
    enabled: isBackendProject(projectId),
    staleTime: SUMMARY_FRESH_MS,
    ...refetchOnMountAlways,
    queryFn: () => callSummary<GearSummary>("get_gear_summary", projectId as string),
  });
  useCacheQueryData(key, query.data, query.isSuccess);
  const cached = useOfflineFallback<GearSummary | null>(key, query.isError, "gear-summary");
  return { ...query, data: query.data ?? cached ?? null };
}

/** A successful call without data reads as all zeros; a failure keeps what was loaded before. */
export function useProjectTechSummary(projectId: string | undefined) {
  return useQuery({
    queryKey: projectTechSummaryKey(projectId ?? ""),
    enabled: isBackendProject(projectId),
    staleTime: TECH_FRESH_MS,
    queryFn: async () => (await callSummary<ProjectTechSummary>("get_project_tech_summary", projectId as string)) ?? EMPTY_TECH_SUMMARY,
  });
}
