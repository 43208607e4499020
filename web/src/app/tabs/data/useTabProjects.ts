// The projects that name the tab groups, from the one projects list; empty outside its provider
// or when the caller has no use for it.
import { useOptionalProjects } from "@/features/projects/data/ProjectsProvider";
import type { Project } from "@/features/projects/model/project";

const NONE: readonly Project[] = [];

export function useTabProjects(enabled: boolean): readonly Project[] {
  const projects = useOptionalProjects()?.projects;
  return enabled && projects ? projects : NONE;
}
