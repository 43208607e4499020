// Workspace invitations by token: the details a holder reads, joining and declining. Joining
// makes the workspace the user's active one on this device.
import type { QueryClient } from "@tanstack/react-query";

import { writeKey } from "@/lib/auth/authStorage";
import { supabase } from "@/lib/backend/supabase";
import { activeWorkspaceKey } from "@/features/workspaces/model/workspaceModel";
import type { WorkspaceInviteDetails } from "../model/invitePreview";

// Null on an error or for a token no workspace invitation has.
export async function fetchWorkspaceInviteDetails(token: string): Promise<WorkspaceInviteDetails | null> {
  const { data, error } = await supabase.rpc("get_invite_details", { p_token: token });
  if (error) return null;
  const row = (Array.isArray(data) ? data[0] : data) as WorkspaceInviteDetails | null | undefined;
  return row ?? null;
}

export interface JoinedWorkspace {
  id: string;
  name: string | null;
}

export async function joinWorkspaceByInvite(token: string, userId: string): Promise<JoinedWorkspace> {
  const { data, error } = await supabase.rpc("accept_workspace_invite", { p_token: token });
  if (error) throw error;
  const id = data as string;
  const named = await supabase.from("workspaces").select("name").eq("id", id).maybeSingle();
  writeKey("local", activeWorkspaceKey(userId), id);
  return { id, name: (named.data as { name?: string } | null)?.name ?? null };
}

export async function declineWorkspaceInvite(token: string): Promise<void> {
  const { error } = await supabase.rpc("reject_workspace_invite", { p_token: token });
  if (error) throw error;
}

export function joinedWorkspaceText(workspace: JoinedWorkspace): string {
  return workspace.name ? `Joined ${workspace.name}` : "Joined workspace";
}

// The workspace list picks the remembered workspace up once it is read again.
export function refreshAfterWorkspaceJoined(queryClient: QueryClient): void {
  for (const key of ["my-pending-workspace-invites", "user-workspaces", "workspace_roster", "notifications"]) {
    void queryClient.invalidateQueries({ queryKey: [key] });
  }
}
