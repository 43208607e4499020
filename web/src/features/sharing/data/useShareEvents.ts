// What was done with the project's share links; readable by the project's admins only, so
// anyone else (and any failed read) gets an empty list.
import { useQuery } from "@tanstack/react-query";

import { supabase } from "@/lib/backend/supabase";
import type { ShareEventRow } from "../model/activity";

export const shareEventsKey = (projectId: string) => ["share-events", projectId] as const;

export function useShareEvents(projectId: string, enabled: boolean): ShareEventRow[] {
  const query = useQuery({
    queryKey: shareEventsKey(projectId),
    enabled,
    staleTime: 30_000,
    queryFn: async () => {
      const { data, error } = await supabase
        .from("share_events")
        .select("id, user_id, target_type, target_id, action, detail, created_at")
        .eq("project_id", projectId)
        .order("created_at", { ascending: false });
      return error ? [] : ((data ?? []) as ShareEventRow[]);
    },
  });
  return query.data ?? [];
}
