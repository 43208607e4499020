// The palette's project switcher: up to five other live projects, most recently updated first.
import type { Project } from "@/features/projects/model/project";

export const SWITCH_PROJECT_LIMIT = 5;

export function switchProjectChoices(projects: readonly Project[], currentProjectId: string): Project[] {
  return projects
    .filter((project) => project.id !== currentProjectId && !project.is_archived)
    .sort((a, b) => b.updated_at.localeCompare(a.updated_at))
    .slice(0, SWITCH_PROJECT_LIMIT);
}
