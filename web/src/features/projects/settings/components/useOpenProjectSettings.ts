// The "Project Settings" entries of the navigation and the native host's command: open the
// dialog for a project of the list; the preset sandbox refuses, as it refuses every write.
import { refusePreviewWrite } from "@/components/frame/PresetSandboxContext";
import { PRESET_PROJECT_ID } from "@/lib/preset/presetProject";
import { useProjectSettings } from "./ProjectSettingsProvider";

export const PROJECT_SETTINGS_ACTION = "Changing project settings";

export function useOpenProjectSettings(projectId: string | null | undefined): () => void {
  const { openProjectSettings } = useProjectSettings();
  return () => {
    if (projectId === PRESET_PROJECT_ID) {
      refusePreviewWrite(PROJECT_SETTINGS_ACTION);
      return;
    }
    if (projectId) openProjectSettings(projectId);
  };
}
