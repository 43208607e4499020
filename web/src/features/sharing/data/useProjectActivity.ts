// The project's activity log, 50 rows a page, newest first. Only the project's admins can read
// it; a failed read gives an empty last page, so the tab still draws.
import { useInfiniteQuery } from "@tanstack/react-query";

import { supabase } from "@/lib/backend/supabase";
import type { ActivityLogRow } from "../model/activity";
import { ACTIVITY_PAGE_SIZE, activityPage, olderBound, type ActivityCursor, type ActivityPage } from "../model/activityPages";

export const projectActivityKey = (projectId: string) => ["project-activity", projectId] as const;

async function fetchActivityPage(projectId: string, cursor: ActivityCursor | null): Promise<ActivityPage> {
  const { data, error } = await supabase.rpc("project_activity_page", {
    p_project_id: projectId,
    p_limit: ACTIVITY_PAGE_SIZE + 1,
    ...(cursor ? { p_before_created_at: cursor.createdAt, p_before_id: cursor.id } : {}),
  });
  if (error) return { rows: [], next: null };
  return activityPage((data ?? []) as ActivityLogRow[]);
}

export function useProjectActivity(projectId: string, enabled: boolean) {
  const query = useInfiniteQuery({
    queryKey: projectActivityKey(projectId),
    enabled,
    staleTime: 30_000,
    initialPageParam: null as ActivityCursor | null,
    queryFn: ({ pageParam }) => fetchActivityPage(projectId, pageParam),
    getNextPageParam: (last) => last.next,
  });
  const rows = query.data?.pages.flatMap((page) => page.rows) ?? [];
  const actorIds = [...new Set(rows.map((row) => row.actor_id).filter((id): id is string => Boolean(id)))];
  return {
    rows,
    actorIds,
    olderBound: olderBound(rows, query.hasNextPage),
    isLoading: query.isLoading,
    hasNextPage: query.hasNextPage,
    isFetchingNextPage: query.isFetchingNextPage,
    fetchNextPage: query.fetchNextPage,
  };
}
