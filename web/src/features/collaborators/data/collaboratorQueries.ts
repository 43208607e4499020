// Reads of one project's collaborator tables: collaborators with profiles, pending invitations,
// active invite links and the project's owner.
import { supabase } from "@/lib/backend/supabase";
import type { Collaborator, InviteLink, ProjectInvite } from "./collaboratorTypes";
import { linkToken } from "./inviteTokens";

const fail = (error: { message: string } | null) => {
  if (error) throw new Error(error.message);
};

export async function fetchCollaborators(projectId: string): Promise<Collaborator[]> {
  const { data, error } = await supabase
    .from("project_collaborators")
    .select("*, profile:profiles!project_collaborators_user_id_profiles_fkey(display_name, avatar_url, username)")
    .eq("project_id", projectId);
  fail(error);
  return (data ?? []) as unknown as Collaborator[];
}

export async function fetchPendingInvites(projectId: string): Promise<ProjectInvite[]> {
  const { data, error } = await supabase
    .from("project_invites")
    .select("id, project_id, email, role, page_permissions, invited_by, target_user_id, status, expires_at, created_at")
    .eq("project_id", projectId)
    .eq("status", "pending")
    .order("created_at", { ascending: false });
  fail(error);
  return (data ?? []) as ProjectInvite[];
}

export async function fetchActiveInviteLinks(projectId: string): Promise<InviteLink[]> {
  const { data, error } = await supabase
    .from("project_invite_links")
    .select("id, project_id, role, page_permissions, created_by, is_active, uses_count, expires_at, created_at")
    .eq("project_id", projectId)
    .eq("is_active", true)
    .order("created_at", { ascending: false });
  fail(error);
  return ((data ?? []) as InviteLink[]).map((link) => ({ ...link, token: linkToken(link.id) }));
}

export async function fetchProjectOwner(projectId: string): Promise<string | null> {
  const { data, error } = await supabase.from("projects").select("user_id").eq("id", projectId).maybeSingle();
  fail(error);
  return (data as { user_id: string } | null)?.user_id ?? null;
}
