// Opens the project settings dialog from anywhere in the signed-in application: the sidebar, the
// mobile navigation, the native host and the project pages all ask through one opener, and one
// dialog is mounted for them. Mounted inside the projects provider. A request made while the
// project list is still loading opens the dialog as soon as the list holds the project, so an
// early click is never lost.
import { createContext, useCallback, useContext, useMemo, useState, type ReactNode } from "react";

import { useProjects } from "../../data/ProjectsProvider";
import { ProjectSettingsDialog } from "./ProjectSettingsDialog";

export interface ProjectSettingsOpener {
  openProjectSettings(projectId: string): void;
}

const ProjectSettingsContext = createContext<ProjectSettingsOpener | null>(null);

export function ProjectSettingsProvider({ children }: { children: ReactNode }) {
  const [askedId, setAskedId] = useState<string | null>(null);
  const [open, setOpen] = useState(false);
  // The list's copy follows the project while the dialog is open (a new cover, for one).
  const { projects } = useProjects();
  const project = askedId ? (projects.find((candidate) => candidate.id === askedId) ?? null) : null;
  const openProjectSettings = useCallback((projectId: string) => {
    setAskedId(projectId);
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
