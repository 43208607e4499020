// The people of a canvas's workspace and project, read for its mention candidates. Every read
// fails into an empty answer: a canvas without candidates still works.
import { supabase } from "@/lib/backend/supabase";

import type { SourceMember } from "../model/mentionCandidates";

const FIVE_MINUTES = 5 * 60_000;

export const mentionWorkspaceIdKey = (projectId: string | null, documentId: string | null) =>
  ["mention-workspace-id", projectId, projectId ? null : documentId] as const;
export const mentionWorkspaceMembersKey = (workspaceId: string | null) => ["mention-workspace-members", workspaceId] as const;
export const mentionProjectMembersKey = (projectId: string | null) => ["mention-project-members", projectId] as const;

interface Profile {
  display_name: string | null;
  username: string | null;
  avatar_url: string | null;
}

const toMember = (userId: string, profile: Profile | null | undefined, source: SourceMember["source"]): SourceMember => ({
  userId,
  displayName: profile?.display_name ?? null,
  username: profile?.username ?? null,
  avatarUrl: profile?.avatar_url ?? null,
  source,
});

async function workspaceIdOf(projectId: string | null, documentId: string | null): Promise<string | null> {
  const { data, error } = projectId
    ? await supabase.from("projects").select("workspace_id").eq("id", projectId).maybeSingle()
    : await supabase.from("documents").select("workspace_id").eq("id", documentId!).maybeSingle();
  if (error) throw new Error(error.message);
  return (data as { workspace_id: string | null } | null)?.workspace_id ?? null;
}

async function workspaceMembers(workspaceId: string): Promise<SourceMember[]> {
  const { data, error } = await supabase.rpc("get_workspace_roster", { p_workspace_id: workspaceId });
  if (error) throw new Error(error.message);
  const members = (data as { members?: Array<Profile & { user_id: string }> | null } | null)?.members ?? [];
  return members.map((member) => toMember(member.user_id, member, "workspace"));
}

async function projectMembers(projectId: string): Promise<SourceMember[]> {
  const [collaborators, project] = await Promise.all([
    supabase
      .from("project_collaborators")
      .select("user_id, profile:profiles!project_collaborators_user_id_profiles_fkey(display_name, username, avatar_url)")
      .eq("project_id", projectId),
    supabase.from("projects").select("user_id").eq("id", projectId).maybeSingle(),
  ]);
  if (collaborators.error) throw new Error(collaborators.error.message);
  if (project.error) throw new Error(project.error.message);
  const members = new Map<string, SourceMember>();
  for (const row of (collaborators.data ?? []) as unknown as Array<{ user_id: string; profile: Profile | null }>)
    if (!members.has(row.user_id)) members.set(row.user_id, toMember(row.user_id, row.profile, "project"));
  const ownerId = (project.data as { user_id: string | null } | null)?.user_id;
  if (ownerId && !members.has(ownerId)) {
    const { data } = await supabase.from("profiles").select("display_name, username, avatar_url").eq("id", ownerId).maybeSingle();
    members.set(ownerId, toMember(ownerId, data as Profile | null, "project"));
  }
  return [...members.values()];
}

export function workspaceIdQuery(projectId: string | null, documentId: string | null, signedIn: boolean) {
  return {
    queryKey: mentionWorkspaceIdKey(projectId, documentId),
    queryFn: () => workspaceIdOf(projectId, documentId),
    enabled: signedIn && !!(projectId || documentId),
    staleTime: FIVE_MINUTES,
  };
}

export function workspaceMembersQuery(workspaceId: string | null) {
  return {
    queryKey: mentionWorkspaceMembersKey(workspaceId),
    queryFn: () => workspaceMembers(workspaceId!),
    enabled: !!workspaceId,
    staleTime: FIVE_MINUTES,
    retry: false,
  };
}

export function projectMembersQuery(projectId: string | null, signedIn: boolean) {
  return {
    queryKey: mentionProjectMembersKey(projectId),
    queryFn: () => projectMembers(projectId!),
    enabled: signedIn && !!projectId,
    staleTime: FIVE_MINUTES,
  };
}
