// One named insight as a query: fresh for five minutes, retried by the insights rule.
import { useQuery } from "@tanstack/react-query";

import { INSIGHT_STALE_MS, insightRetry } from "../model/insights";
import { invokeAdminInsight } from "./invokeAdminInsight";

export function useInsight<T>(query: string, days: number, includeTest: boolean) {
  return useQuery({
    queryKey: ["admin_insights", query, days, includeTest],
    queryFn: () => invokeAdminInsight<T>(query, days, includeTest),
    retry: insightRetry,
    staleTime: INSIGHT_STALE_MS,
  });
}

export type InsightQuery<T> = ReturnType<typeof useInsight<T>>;
