// The Overview's figures for a range and population; shared with the Analytics page's footer.
import { useQuery } from "@tanstack/react-query";

import { adminActionRetry } from "../model/adminActionError";
import type { OverviewStats } from "../model/overview";
import { adminKeys } from "./adminQueryKeys";
import { invokeAdminAction } from "./invokeAdminAction";

export function useOverviewStats(days: number, includeTest: boolean) {
  return useQuery({
    queryKey: adminKeys.overview(days, includeTest),
    queryFn: () => invokeAdminAction<OverviewStats>({ action: "overview_stats", days, include_test: includeTest }),
    retry: adminActionRetry,
    staleTime: 60_000,
  });
}
