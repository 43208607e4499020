// The confirmed permanent deletion: on success the project leaves the cached list at once.
import { useQueryClient } from "@tanstack/react-query";
import { useCallback } from "react";

import { projectsKey, type Project } from "../../model/project";
import { withoutProject } from "../../model/projectLists";
import { useAuth } from "@/lib/auth/AuthProvider";
import { toast } from "@/lib/toast/toastStore";
import { hardDeleteProject } from "./hardDeleteProject";

export const DELETED_TEXT = "Project deleted permanently.";
export const DELETE_FAILED_TEXT = "Failed to delete project";

/** Resolves true once the project is gone; a failure has been shown as a toast. */
export function useDeleteProjectForever(): (project: Project) => Promise<boolean> {
  const userId = useAuth().user?.id;
  const client = useQueryClient();
  return useCallback(
    async (project: Project) => {
      const { error } = await hardDeleteProject(project);
      if (error) {
        toast({ title: error.message || DELETE_FAILED_TEXT, variant: "destructive" });
        return false;
      }
      client.setQueryData<Project[]>(projectsKey(userId), (list) => (list ? withoutProject(list, project.id) : list));
      toast({ title: DELETED_TEXT });
      return true;
    },
    [client, userId],
  );
}
