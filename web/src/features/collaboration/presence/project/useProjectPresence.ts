// Counts this window on the open project's realtime gate for as long as the project is open.
import { useEffect } from "react";

import { useAuth } from "@/lib/auth/AuthProvider";
import { openRealtimeGate } from "./realtimeGate";

export function useProjectPresence(projectId: string | undefined): void {
  const userId = useAuth().user?.id;
  useEffect(() => {
    if (!projectId || !userId) return;
    return openRealtimeGate(projectId, userId);
  }, [projectId, userId]);
}
