// One account's behaviour insights; only the activity depends on the range, so changing it
// reloads only that.
import { useQuery } from "@tanstack/react-query";

import type { ActivityAnswer, EngagementAnswer, MilestonesAnswer } from "../model/behaviour";
import { INSIGHT_STALE_MS, insightRetry } from "../model/insights";
import { invokeAdminInsight } from "./invokeAdminInsight";

const LIFECYCLE_DAYS = 365;

export function useUserLifecycle(userId: string, days: number) {
  const milestones = useQuery({
    queryKey: ["admin_user_lifecycle", "user_milestones", userId],
    queryFn: () => invokeAdminInsight<MilestonesAnswer>("user_milestones", LIFECYCLE_DAYS, false, userId),
    retry: insightRetry,
    staleTime: INSIGHT_STALE_MS,
  });
  const engagement = useQuery({
    queryKey: ["admin_user_lifecycle", "user_engagement", userId],
    queryFn: () => invokeAdminInsight<EngagementAnswer>("user_engagement", LIFECYCLE_DAYS, false, userId),
    retry: insightRetry,
    staleTime: INSIGHT_STALE_MS,
  });
  const activity = useQuery({
    queryKey: ["admin_user_lifecycle", "user_activity_daily", userId, days],
    queryFn: () => invokeAdminInsight<ActivityAnswer>("user_activity_daily", days, false, userId),
    retry: insightRetry,
    staleTime: INSIGHT_STALE_MS,
  });
  return { milestones, engagement, activity };
}
