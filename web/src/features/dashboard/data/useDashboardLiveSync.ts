// One realtime channel per active workspace: a change of one of its projects refetches the list.
import { useMemo } from "react";

import { projectsKey } from "@/features/projects/model/project";
import { useListLiveSync } from "@/lib/realtime";

export function useDashboardLiveSync(userId: string | undefined, workspaceId: string | undefined): void {
  const tables = useMemo(
    () => [{ table: "projects", filter: `workspace_id=eq.${workspaceId}`, queryKeys: [projectsKey(userId)] }],
    [userId, workspaceId],
  );
  useListLiveSync({ channel: `dashboard-lists-${workspaceId}`, tables, enabled: Boolean(userId && workspaceId) });
}
