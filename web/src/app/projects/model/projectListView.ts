// How the projects page arranges the list: which projects a filter shows, and the folder groups
// they fall into (folders in their order, then the unfiled projects).
import type { Project, ProjectFolder } from "./project";

export type ProjectFilter = "all" | "starred" | "archived";

export function projectFilterOf(value: string | null): ProjectFilter {
  return value === "starred" || value === "archived" ? value : "all";
}

/** Archived projects show only under their own filter. */
export function filteredProjects(projects: readonly Project[], filter: ProjectFilter): Project[] {
  if (filter === "archived") return projects.filter((project) => project.is_archived);
  const live = projects.filter((project) => !project.is_archived);
  return filter === "starred" ? live.filter((project) => project.is_starred) : live;
}

export interface FolderGroup {
  folder: ProjectFolder | null;
  projects: Project[];
}

/** Every folder gets a group (empty ones too, so projects can be moved in); unfiled comes last. */
export function groupByFolder(projects: readonly Project[], folders: readonly ProjectFolder[]): FolderGroup[] {
  const known = new Set(folders.map((folder) => folder.id));
  const groups: FolderGroup[] = folders.map((folder) => ({ folder, projects: projects.filter((project) => project.folder_id === folder.id) }));
  const unfiled = projects.filter((project) => project.folder_id === null || !known.has(project.folder_id));
  return [...groups, { folder: null, projects: unfiled }];
}
