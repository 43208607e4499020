// How many scenes and shots a project holds, for its card. Kept for a minute, and the last good
// answer stands in while offline or after a failed load.
import { useQuery } from "@tanstack/react-query";

import { supabase } from "@/lib/backend/supabase";
import { useCacheQueryData, useOfflineFallback } from "@/lib/offline/useOfflineFallback";

export interface GraphSummary {
  scenes: number;
  shots: number;
}

export const graphSummaryKey = (projectId: string) => ["project-graph-summary", projectId] as const;

async function fetchGraphSummary(projectId: string): Promise<GraphSummary> {
  const { data, error } = await supabase.rpc("get_project_graph_summary", { p_project_id: projectId });
  if (error) throw new Error(error.message);
  const summary = (data ?? {}) as Partial<GraphSummary>;
  return { scenes: Number(summary.scenes ?? 0), shots: Number(summary.shots ?? 0) };
}

export function useProjectGraphSummary({ projectId }: { projectId: string }): GraphSummary | undefined {
  const key = graphSummaryKey(projectId);
  const query = useQuery({ queryKey: key, queryFn: () => fetchGraphSummary(projectId), staleTime: 60_000 });
  useCacheQueryData(key, query.data, query.isSuccess);
  const cached = useOfflineFallback<GraphSummary>(key, query.isError, "project-graph-summary");
  return query.data ?? cached;
}
