// The project's days that have a running or paused live feed, which the day picker marks.
import { useQuery } from "@tanstack/react-query";

import { supabase } from "@/lib/backend/supabase";

import { liveFeedDaysKey } from "./liveFeedKeys";

const NONE: ReadonlySet<string> = new Set();

export function useLiveFeedDays(projectId: string): ReadonlySet<string> {
  const days = useQuery({
    queryKey: liveFeedDaysKey(projectId),
    enabled: Boolean(projectId),
    queryFn: async () => {
      const { data, error } = await supabase
        .from("live_set_feeds")
        .select("shoot_day_id")
        .eq("project_id", projectId)
        .in("status", ["active", "paused"]);
      if (error) throw new Error(error.message);
      return new Set((data ?? []).map((row: { shoot_day_id: string }) => row.shoot_day_id));
    },
  });
  return days.data ?? NONE;
}
