// When someone renames their profile, every list that shows people's names refetches. One
// private broadcast channel per project, shared by all mounted users and removed by the last.
import { useQueryClient, type QueryClient } from "@tanstack/react-query";
import { useEffect } from "react";

import { invalidateIdentityQueries } from "@/features/account/identity/data/invalidateIdentityQueries";
import { supabase } from "@/lib/backend/supabase";

interface SharedChannel {
  users: number;
  remove: () => void;
}

const channels = new Map<string, SharedChannel>();

function openChannel(projectId: string, client: QueryClient): SharedChannel {
  const channel = supabase
    .channel(`project-identity:${projectId}`, { config: { private: true } })
    .on("broadcast", { event: "profile_renamed" }, () => {
      void invalidateIdentityQueries(client);
    })
    .subscribe();
  return { users: 0, remove: () => void supabase.removeChannel(channel) };
}

export function useProjectIdentityChannel(projectId: string | undefined): void {
  const client = useQueryClient();
  useEffect(() => {
    if (!projectId) return;
    const shared = channels.get(projectId) ?? openChannel(projectId, client);
    channels.set(projectId, shared);
    shared.users += 1;
    return () => {
      shared.users -= 1;
      if (shared.users > 0) return;
      channels.delete(projectId);
      shared.remove();
    };
  }, [projectId, client]);
}
