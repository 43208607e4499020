// Keeps the overview widgets' cached queries current: one realtime room per project table, each
// change burst invalidating the widget keys that table feeds.
import { useMemo } from "react";

import { useRealtimeRoom } from "@/lib/realtime/useRealtimeRoom";
import { WIDGET_LIVE_TABLES, liveKeysFor } from "./widgetLiveTables";

function useTableRoom(table: string, keys: Parameters<typeof liveKeysFor>[0], projectId: string | undefined) {
  const projectKeys = useMemo(() => (projectId ? liveKeysFor(keys, projectId) : []), [keys, projectId]);
  useRealtimeRoom(table, projectKeys, projectId ? `project_id=eq.${projectId}` : null);
}

export function useOverviewWidgetsLiveSync(projectId: string | undefined): void {
  for (const [table, keys] of WIDGET_LIVE_TABLES) {
    // eslint-disable-next-line react-hooks/rules-of-hooks -- the table list is a constant, so these calls run in the same order on every render.
    useTableRoom(table, keys, projectId);
  }
}
