// The people page's lists from the backend: each member with the days they are on (and, for cast,
// the shots they appear in), kept for reading offline.
import { useQuery } from "@tanstack/react-query";

import { supabase } from "@/lib/backend/supabase";
import { useCacheQueryData, useOfflineFallback } from "@/lib/offline/useOfflineFallback";

export type CastOverviewRow = Record<string, unknown> & { id: string; character_name: string; shoot_day_count: number; shot_count: number };
export type CrewOverviewRow = Record<string, unknown> & { id: string; name: string; shoot_day_count: number };

export async function readOverview<T>(name: "get_cast_overview" | "get_crew_overview", projectId: string): Promise<T[]> {
  const { data, error } = await supabase.rpc(name, { p_project_id: projectId });
  if (error) throw error;
  if (data && typeof data === "object" && !Array.isArray(data) && "error" in data)
    throw new Error(String((data as { error: unknown }).error));
  return (data ?? []) as T[];
}

function useOverview<T>(
  name: "get_cast_overview" | "get_crew_overview",
  label: "cast-overview" | "crew-overview",
  projectId: string | null,
) {
  const key = [label, projectId ?? ""] as const;
  const query = useQuery({
    queryKey: key,
    enabled: !!projectId,
    staleTime: 5 * 60_000,
    queryFn: () => readOverview<T>(name, projectId as string),
  });
  useCacheQueryData(key, query.data, !!projectId && query.isSuccess);
  const fallback = useOfflineFallback<T[]>(key, query.isError, label);
  return { ...query, data: query.data ?? fallback ?? [] };
}

export const useCastOverview = (projectId: string | null) => useOverview<CastOverviewRow>("get_cast_overview", "cast-overview", projectId);
export const useCrewOverview = (projectId: string | null) => useOverview<CrewOverviewRow>("get_crew_overview", "crew-overview", projectId);
