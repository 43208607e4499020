// "Save Changes": writes the form to the project and refreshes every list that shows it.
import { useQueryClient } from "@tanstack/react-query";
import { useState } from "react";

import { toast } from "@/lib/toast/toastStore";
import { updateProjectSettings } from "../../data/projectsApi";
import type { Project } from "../../model/project";
import { shootDaysKey } from "../../model/project";
import { settingsPatchOf, type SettingsForm } from "../model/settingsForm";

export const SETTINGS_SAVED_TEXT = "Settings saved";
export const SETTINGS_FAILED_TEXT = "Failed to save";

export function useSaveProjectSettings(project: Project, onSaved: () => void) {
  const client = useQueryClient();
  const [saving, setSaving] = useState(false);
  const save = async (form: SettingsForm) => {
    setSaving(true);
    try {
      await updateProjectSettings(project.id, settingsPatchOf(form, project));
      void client.invalidateQueries({ queryKey: ["projects"] });
      void client.invalidateQueries({ queryKey: shootDaysKey(project.id) });
      toast({ title: SETTINGS_SAVED_TEXT });
      onSaved();
    } catch (error) {
      toast({ title: error instanceof Error && error.message ? error.message : SETTINGS_FAILED_TEXT, variant: "destructive" });
    } finally {
      setSaving(false);
    }
  };
  return { save, saving };
}
