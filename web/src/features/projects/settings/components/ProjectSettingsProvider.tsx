// Opens the project settings dialog from anywhere in the signed-in application: the sidebar, the
// mobile navigation, the native host and the project pages all ask through one opener, and one
// dialog is mounted for them. Mounted inside the projects provider.
import { createContext, useCallback, useContext, useMemo, useState, type ReactNode } from "react";

import { useProjects } from "../../data/ProjectsProvider";
import type { Project } from "../../model/project";
import { ProjectSettingsDialog } from "./ProjectSettingsDialog";

export interface ProjectSettingsOpener {
  openProjectSettings(project: Project): void;
}

const ProjectSettingsContext = createContext<ProjectSettingsOpener | null>(null);

export function ProjectSettingsProvider({ children }: { children: ReactNode }) {
  const [asked, setAsked] = useState<Project | null>(null);
  const [open, setOpen] = useState(false);
  // The list's copy follows the project while the dialog is open (a new cover, for one).
  const { projects } = useProjects();
  const project = asked ? (projects.find((candidate) => candidate.id === asked.id) ?? asked) : null;
  const openProjectSettings = useCallback((next: Project) => {
    setAsked(next);
    setOpen(true);
  }, []);
  const value = useMemo(() => ({ openProjectSettings }), [openProjectSettings]);
  return (
    <ProjectSettingsContext.Provider value={value}>
      {children}
      {project ? <ProjectSettingsDialog open={open} onClose={() => setOpen(false)} project={project} /> : null}
    </ProjectSettingsContext.Provider>
  );
}

export function useProjectSettings(): ProjectSettingsOpener {
  const value = useContext(ProjectSettingsContext);
  if (!value) throw new Error("useProjectSettings must be used inside <ProjectSettingsProvider>.");
  return value;
}
