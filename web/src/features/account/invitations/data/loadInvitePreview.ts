// Finds out what one token stands for: a project invitation or link first, else a workspace
// invitation; null when it is neither.
import { supabase } from "@/lib/backend/supabase";
import { previewOfProjectAnswer, previewOfWorkspaceDetails, type InvitePreview } from "../model/invitePreview";
import { fetchWorkspaceInviteDetails } from "./workspaceInvites";

export async function loadInvitePreview(token: string): Promise<InvitePreview | null> {
  const { data, error } = await supabase.rpc("get_invite_preview", { p_token: token });
  const project = error ? null : previewOfProjectAnswer(data);
  if (project) return project;
  const workspace = await fetchWorkspaceInviteDetails(token);
  return workspace ? previewOfWorkspaceDetails(workspace) : null;
}
