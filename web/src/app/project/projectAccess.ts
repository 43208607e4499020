// The signed-in user's standing in one project: owner or not, and the page permissions of their
// collaborator row. The sandbox is the user's own sample project and reads nothing.
import { useQuery } from "@tanstack/react-query";

import { useAuth } from "@/lib/auth/AuthProvider";
import { supabase } from "@/lib/backend/supabase";
import { type PagePermissions } from "@/lib/access/pagePermissions";
import { PRESET_PROJECT_ID } from "@/lib/preset/presetProject";

export const SANDBOX_PROJECT_TITLE = "Preset Sandbox: Lorem Ipsum";

export interface ProjectAccess {
  title: string | null;
  isOwner: boolean;
  /** The user's page permissions, or null without a collaborator row. */
  permissions: PagePermissions | null;
}

export type ProjectAccessState = { status: "loading" } | { status: "error"; error: Error } | ({ status: "ready" } & ProjectAccess);

export const projectAccessKey = (projectId: string | undefined, userId: string | undefined) =>
  ["project-access", projectId, userId] as const;

async function fetchProjectAccess(projectId: string, userId: string): Promise<ProjectAccess> {
  const [project, collaborator] = await Promise.all([
    supabase.from("projects").select("title, user_id").eq("id", projectId).maybeSingle(),
    supabase.from("project_collaborators").select("page_permissions").eq("project_id", projectId).eq("user_id", userId).maybeSingle(),
  ]);
  if (project.error) throw new Error(project.error.message);
  if (collaborator.error) throw new Error(collaborator.error.message);
  const row = project.data as { title?: string | null; user_id?: string } | null;
  const member = collaborator.data as { page_permissions?: PagePermissions | null } | null;
  return {
    title: row?.title ?? null,
    isOwner: row?.user_id === userId,
    permissions: member?.page_permissions ?? null,
  };
}

export function useProjectAccess(projectId: string | undefined): ProjectAccessState {
  const userId = useAuth().user?.id;
  const isSandbox = projectId === PRESET_PROJECT_ID;
  const query = useQuery({
    queryKey: projectAccessKey(projectId, userId),
    enabled: Boolean(projectId && userId) && !isSandbox,
    queryFn: () => fetchProjectAccess(projectId as string, userId as string),
  });
  if (isSandbox) return { status: "ready", title: SANDBOX_PROJECT_TITLE, isOwner: true, permissions: null };
  if (query.data) return { status: "ready", ...query.data };
  if (query.error) return { status: "error", error: query.error };
  return { status: "loading" };
}
