// "Create Project": inserts the finished form as a project in the active (else personal)
// workspace, refreshes the lists that show it and reports the new id.
import { useQueryClient } from "@tanstack/react-query";
import { useCallback, useState } from "react";

import { useAuth } from "@/lib/auth/AuthProvider";
import { toast } from "@/lib/toast/toastStore";
import { creationWorkspaceId, rememberedActiveWorkspaceId } from "../../data/creationWorkspace";
import { ownedProjectCount, trackProjectCreated } from "../../data/projectCreated";
import { insertProject } from "../../data/projectsApi";
import { projectsKey, shootDaysKey } from "../../model/project";
import { projectInsertOf, type WizardForm } from "../model/wizardForm";

export const PROJECT_CREATED_TEXT = "Project initialized";
export const CREATE_FAILED_TEXT = "Failed to create project";

export function useWizardSubmit(folderId: string | null, onCreated: (projectId: string) => void) {
  const userId = useAuth().user?.id;
  const client = useQueryClient();
  const [submitting, setSubmitting] = useState(false);

  const submit = useCallback(
    async (form: WizardForm): Promise<boolean> => {
      if (!userId || form.name.trim() === "") return false;
      setSubmitting(true);
      try {
        const workspaceId = await creationWorkspaceId(rememberedActiveWorkspaceId(client, userId), userId);
        const ownedBefore = ownedProjectCount(client, userId);
        const project = await insertProject(projectInsertOf(form, { userId, folderId, workspaceId }));
        trackProjectCreated(project.id, userId, ownedBefore);
        void client.invalidateQueries({ queryKey: projectsKey(userId) });
        void client.invalidateQueries({ queryKey: shootDaysKey(project.id) });
        toast({ title: PROJECT_CREATED_TEXT });
        onCreated(project.id);
        return true;
      } catch (error) {
        toast({ title: error instanceof Error && error.message ? error.message : CREATE_FAILED_TEXT, variant: "destructive" });
        return false;
      } finally {
        setSubmitting(false);
      }
    },
    [userId, client, folderId, onCreated],
  );

  return { submit, submitting };
}
