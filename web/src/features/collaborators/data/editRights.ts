// Whether the signed-in user may edit a project or a document. Owners, admins and members of the
// project's workspace edit without a question; anyone else edits when their collaborator role is
// not "viewer". The database decides the same way, page by page, whatever the page shows.
import { useQuery } from "@tanstack/react-query";

import { useAuth } from "@/lib/auth/AuthProvider";
import { supabase } from "@/lib/backend/supabase";
import { useProjects } from "@/features/projects/data/ProjectsProvider";
import { useActiveWorkspace } from "@/features/workspaces/data/WorkspaceProvider";
import { canCreateInWorkspace } from "@/features/workspaces/model/workspaceModel";

export function useIsWorkspaceMember(workspaceId?: string | null): boolean {
  const { workspaces, activeWorkspaceId } = useActiveWorkspace();
  const id = workspaceId ?? activeWorkspaceId;
  const role = workspaces.find((workspace) => workspace.id === id)?.role;
  return role !== undefined && canCreateInWorkspace(role);
}

export function useProjectAccess(projectId: string | undefined): { canEdit: boolean; isLoading: boolean } {
  const userId = useAuth().user?.id;
  const { workspaces, isLoading: workspacesLoading } = useActiveWorkspace();
  const { projects, isLoading: projectsLoading } = useProjects();
  const project = projects.find((row) => row.id === projectId);
  const workspaceRole = workspaces.find((workspace) => workspace.id === project?.workspace_id)?.role;
  const byWorkspace = workspaceRole !== undefined && canCreateInWorkspace(workspaceRole);
  const collabRole = useQuery({
    queryKey: ["my-project-collab-role", projectId, userId],
    enabled: Boolean(projectId && userId) && !byWorkspace,
    staleTime: 5 * 60_000,
    queryFn: async () => {
      const { data, error } = await supabase
        .from("project_collaborators")
        .select("role")
        .eq("project_id", projectId as string)
        .eq("user_id", userId as string)
        .maybeSingle();
      if (error) throw new Error(error.message);
      return (data as { role: string } | null)?.role ?? null;
    },
  });
  const role = collabRole.data;
  const canEdit = byWorkspace || (typeof role === "string" && role !== "viewer");
  return { canEdit, isLoading: !canEdit && (workspacesLoading || projectsLoading || collabRole.isLoading) };
}

export function useCanEditProject(projectId: string | undefined): boolean {
  return useProjectAccess(projectId).canEdit;
}

/** A project document follows its project, a workspace document its workspace. */
export function useCanEditDocument(document: { project_id?: string | null; workspace_id?: string | null } | null | undefined): boolean {
  const projectEdit = useCanEditProject(document?.project_id ?? undefined);
  const workspaceEdit = useIsWorkspaceMember(document?.workspace_id ?? null);
  if (!document) return false;
  if (document.project_id) return projectEdit;
  return document.workspace_id ? workspaceEdit : false;
}

export function useHasCollaborators(projectId: string | undefined): boolean {
  const query = useQuery({
    queryKey: ["has-collaborators", projectId],
    enabled: Boolean(projectId),
    staleTime: 60_000,
    queryFn: async () => {
      const { count, error } = await supabase
        .from("project_collaborators")
        .select("id", { count: "exact", head: true })
        .eq("project_id", projectId as string);
      if (error) throw new Error(error.message);
      return count ?? 0;
    },
  });
  return (query.data ?? 0) > 0;
}
