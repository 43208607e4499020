// Answering a project invitation or shareable link by its token. The backend decides whether the
// caller may: the invited address or account only, while pending and unexpired, once.
import type { QueryClient } from "@tanstack/react-query";

import { supabase } from "@/lib/backend/supabase";

// Answers the id of the project joined.
export async function acceptProjectInvite(token: string): Promise<string> {
  const { data, error } = await supabase.rpc("accept_invite", { p_token: token });
  if (error) throw error;
  return data as string;
}

export async function declineProjectInvite(token: string): Promise<void> {
  const { error } = await supabase.rpc("reject_invite", { p_token: token });
  if (error) throw error;
}

// A joined project belongs in every cached list of the user's projects.
export function refreshAfterProjectJoined(queryClient: QueryClient): void {
  for (const key of ["my-pending-invites", "projects", "my_joined_projects", "notifications"]) {
    void queryClient.invalidateQueries({ queryKey: [key] });
  }
}
