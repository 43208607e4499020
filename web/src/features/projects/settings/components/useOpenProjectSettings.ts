// The "Project Settings" entries of the navigation and the native host's command: open the
// dialog for a project of the list; the preset sandbox refuses, as it refuses every write.
import { refusePreviewWrite } from "@/components/frame/PresetSandboxContext";
import { PRESET_PROJECT_ID } from "@/lib/preset/presetProject";
import { useProjects } from "../../data/ProjectsProvider";
import { useProjectSettings } from "./ProjectSettingsProvider";

export const PROJECT_SETTINGS_ACTION = "Changing project settings";

export function useOpenProjectSettings(projectId: string | null | undefined): () => void {
  const { openProjectSettings } = useProjectSettings();
  const { projects } = useProjects();
  return () => {
    if (projectId === PRESET_PROJECT_ID) {
      refusePreviewWrite(PROJECT_SETTINGS_ACTION);
      return;
    }
    const project = projects.find((candidate) => candidate.id === projectId);
    if (project) openProjectSettings(project);
  };
}
