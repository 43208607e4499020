// Pure changes of the cached projects and folders lists, as each mutation applies them before
// the backend answers, and the dashboard's view of one workspace.
import type { Project, ProjectFolder } from "./project";

export function patchProject(projects: readonly Project[], id: string, patch: Partial<Project>): Project[] {
  return projects.map((project) => (project.id === id ? { ...project, ...patch } : project));
}

export function withoutProject(projects: readonly Project[], id: string): Project[] {
  return projects.filter((project) => project.id !== id);
}

export function archivedPatch(now: Date): Partial<Project> {
  return { is_archived: true, archived_at: now.toISOString(), is_starred: false };
}

export const RESTORED_PATCH: Partial<Project> = { is_archived: false, archived_at: null };

/** A deleted folder's projects become unfiled ("keep") or are archived, keeping their other flags. */
export function afterFolderDeletion(projects: readonly Project[], folderId: string, mode: string): Project[] {
  const patch: Partial<Project> = mode === "keep" ? { folder_id: null } : { folder_id: null, is_archived: true };
  return projects.map((project) => (project.folder_id === folderId ? { ...project, ...patch } : project));
}

export function patchFolder(folders: readonly ProjectFolder[], id: string, patch: Partial<ProjectFolder>): ProjectFolder[] {
  return folders.map((folder) => (folder.id === id ? { ...folder, ...patch } : folder));
}

export interface WorkspaceScope {
  id: string;
  type: string;
}

/**
 * The projects a workspace shows: all of them without a workspace; a personal workspace also
 * shows projects shared with the user from workspaces they are no member of.
 */
export function projectsInWorkspace(
  projects: readonly Project[],
  current: WorkspaceScope | undefined,
  memberWorkspaceIds: ReadonlySet<string>,
): Project[] {
  if (!current) return [...projects];
  if (current.type === "personal") {
    return projects.filter((project) => project.workspace_id === current.id || !memberWorkspaceIds.has(project.workspace_id));
  }
  return projects.filter((project) => project.workspace_id === current.id);
}

/** Waits between load attempts: doubling from one second, at most ten. */
export function listRetryDelay(attempt: number): number {
  return Math.min(1000 * 2 ** attempt, 10_000);
}

export const LOAD_FAILED_TEXT = "Failed to load projects";

/** A failed load is an error to show only once it has settled and left nothing to show. */
export function projectsErrorOf(error: unknown, failed: boolean, fetching: boolean, shown: number): Error | null {
  if (!failed || fetching || shown > 0) return null;
  if (error instanceof Error) return error;
  return new Error(error ? String(error) : LOAD_FAILED_TEXT);
}
