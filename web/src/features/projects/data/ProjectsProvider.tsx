// The signed-in user's projects and dashboard folders, kept in step with the backend, with the
// project and folder mutations. Mounted once inside the workspace provider.
import { createContext, useContext, useMemo, type ReactNode } from "react";

import { useAuth } from "@/lib/auth/AuthProvider";
import { useActiveWorkspace } from "@/features/workspaces/data/WorkspaceProvider";
import type { Project, ProjectFolder } from "../model/project";
import { useMyCollaborationsChannel } from "./useMyCollaborationsChannel";
import { useProjectLists } from "./useProjectLists";
import { useProjectMutations, type ProjectMutations } from "./useProjectMutations";

export interface ProjectsValue extends ProjectMutations {
  projects: Project[];
  folders: ProjectFolder[];
  archivedCount: number;
  hasArchived: boolean;
  isLoading: boolean;
  projectsError: Error | null;
  refetchProjects(): void;
}

const ProjectsContext = createContext<ProjectsValue | null>(null);

export function ProjectsProvider({ children }: { children: ReactNode }) {
  const userId = useAuth().user?.id;
  const { activeWorkspaceId } = useActiveWorkspace();
  const lists = useProjectLists(userId);
  const mutations = useProjectMutations(userId, activeWorkspaceId);
  useMyCollaborationsChannel(userId);

  const value = useMemo<ProjectsValue>(() => {
    const archivedCount = lists.projects.filter((project) => project.is_archived).length;
    return { ...lists, ...mutations, archivedCount, hasArchived: archivedCount > 0 };
  }, [lists, mutations]);
  return <ProjectsContext.Provider value={value}>{children}</ProjectsContext.Provider>;
}

export function useProjects(): ProjectsValue {
  const value = useContext(ProjectsContext);
  if (!value) throw new Error("useProjects must be used within ProjectsProvider");
  return value;
}

/** The project's title as the user's project list has it, "Project" until it is known. */
export function useProjectTitle(projectId: string): string {
  return useProjects().projects.find((project) => project.id === projectId)?.title || "Project";
}

export function useOptionalProjects(): ProjectsValue | null {
  return useContext(ProjectsContext);
}
