// Who is online in a project in the shape collaborator lists read: the connection and the ids
// of everyone else present.
import { useMemo } from "react";

import type { PresenceState } from "@/features/collaborators/model/panelEntries";
import { useProjectOnlineUsers } from "./useProjectOnlineUsers";

export function useProjectPresenceState(projectId: string | undefined): PresenceState {
  const { activeUsers, connection } = useProjectOnlineUsers(projectId);
  return useMemo(() => ({ connection, activeUserIds: new Set(activeUsers.map((user) => user.id)) }), [activeUsers, connection]);
}
