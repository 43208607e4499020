// Whether the signed-in user may open a project's share dashboard and its activity: the
// database answers from the same rules its policies use, so the page never decides alone.
import { useQuery } from "@tanstack/react-query";

import { useAuth } from "@/lib/auth/AuthProvider";
import { supabase } from "@/lib/backend/supabase";

export interface ShareDashboardAccess {
  canEdit: boolean;
  isAdmin: boolean;
  isLoading: boolean;
}

export const shareDashboardAccessKey = (projectId: string | undefined, userId: string | undefined) =>
  ["share-dashboard-access", projectId, userId] as const;

export function useShareDashboardAccess(projectId: string | undefined): ShareDashboardAccess {
  const userId = useAuth().user?.id;
  const query = useQuery({
    queryKey: shareDashboardAccessKey(projectId, userId),
    enabled: Boolean(projectId && userId),
    staleTime: 60_000,
    queryFn: async () => {
      const { data, error } = await supabase.rpc("share_dashboard_access", { p_project_id: projectId as string });
      if (error) throw new Error(error.message);
      const answer = (data ?? {}) as { can_edit?: unknown; is_admin?: unknown };
      return { canEdit: answer.can_edit === true, isAdmin: answer.is_admin === true };
    },
  });
  return { canEdit: query.data?.canEdit ?? false, isAdmin: query.data?.isAdmin ?? false, isLoading: query.isLoading };
}
