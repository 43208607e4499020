// The projects provider's mutations. Each list write changes the cached list at once, then the
// backend; a refused write says why and refetches the list, which undoes the change.
import { useQueryClient, type QueryKey } from "@tanstack/react-query";
import { useMemo } from "react";

import { logProjectActivity, profileDisplayName } from "@/lib/backend/projectActivity";
import { toast } from "@/lib/toast/toastStore";
import { UNTITLED_PROJECT_TITLE } from "@/lib/native/hostCreate";
import { foldersKey, projectsKey, type Project, type ProjectFolder } from "../model/project";
import { afterFolderDeletion, archivedPatch, patchFolder, patchProject, RESTORED_PATCH, withoutProject } from "../model/projectLists";
import { creationWorkspaceId } from "./creationWorkspace";
import { ownedProjectCount, trackProjectCreated } from "./projectCreated";
import { uploadCover, writeProjectCover } from "./projectCover";
import {
  archiveProjectRow,
  deleteFolderRow,
  deleteOwnCollaboration,
  insertFolder,
  insertProject,
  restoreProjectRow,
  updateFolder,
  updateProject,
} from "./projectsApi";

export interface ProjectMutations {
  createProject(folderId?: string | null): Promise<Project | null>;
  archiveProject(id: string): void;
  toggleStarProject(id: string): void;
  restoreProject(id: string): void;
  renameProject(id: string, title: string): void;
  moveToFolder(id: string, folderId: string | null): void;
  leaveProject(id: string): Promise<boolean>;
  setCoverImage(projectId: string, file: File): Promise<void>;
  removeCoverImage(projectId: string): Promise<void>;
  createFolder(name: string): void;
  createFolderAsync(name: string): Promise<ProjectFolder | null>;
  renameFolder(id: string, name: string): void;
  setFolderColor(id: string, color: string): void;
  deleteFolder(id: string, mode: string): void;
}

const messageOf = (error: unknown, fallback: string) => (error instanceof Error && error.message ? error.message : fallback);

function showError(error: unknown, fallback = "Something went wrong"): void {
  toast({ title: messageOf(error, fallback), variant: "destructive" });
}

export function useProjectMutations(userId: string | undefined, activeWorkspaceId: string | undefined): ProjectMutations {
  const client = useQueryClient();

  return useMemo(() => {
    const projects = projectsKey(userId);
    const folders = foldersKey(userId);
    const invalidate = (...keys: QueryKey[]) => keys.forEach((queryKey) => void client.invalidateQueries({ queryKey }));
    const changeProjects = (change: (list: Project[]) => Project[]) =>
      client.setQueryData<Project[]>(projects, (list) => (list ? change(list) : list));
    const changeFolders = (change: (list: ProjectFolder[]) => ProjectFolder[]) =>
      client.setQueryData<ProjectFolder[]>(folders, (list) => (list ? change(list) : list));

    // The backend write after an optimistic change: true once it landed.
    const write = async (key: QueryKey, run: () => Promise<void>): Promise<boolean> => {
      try {
        await run();
        return true;
      } catch (error) {
        showError(error);
        invalidate(key);
        return false;
      }
    };
    const writeProject = (id: string, patch: Partial<Project>, run: () => Promise<void>) => {
      changeProjects((list) => patchProject(list, id, patch));
      return write(projects, run);
    };
    const collaborationKeys = (): QueryKey[] => [
      ["my_owned_collabs", userId],
      ["my_joined_projects", userId],
    ];

    const createFolderAsync = async (name: string): Promise<ProjectFolder | null> => {
      if (!userId) return null;
      try {
        const workspaceId = await creationWorkspaceId(activeWorkspaceId, userId);
        const folder = await insertFolder({ user_id: userId, name, workspace_id: workspaceId });
        changeFolders((list) => [...list, folder]);
        return folder;
      } catch (error) {
        showError(error);
        return null;
      }
    };

    return {
      async createProject(folderId) {
        if (!userId) return null;
        try {
          const workspaceId = await creationWorkspaceId(activeWorkspaceId, userId);
          const ownedBefore = ownedProjectCount(client, userId);
          const project = await insertProject({
            user_id: userId,
            title: UNTITLED_PROJECT_TITLE,
            folder_id: folderId ?? null,
            workspace_id: workspaceId,
          });
          changeProjects((list) => [project, ...withoutProject(list, project.id)]);
          trackProjectCreated(project.id, userId, ownedBefore);
          return project;
        } catch (error) {
          showError(error);
          return null;
        }
      },
      archiveProject(id) {
        void writeProject(id, archivedPatch(new Date()), () => archiveProjectRow(id)).then((landed) => {
          if (landed) invalidate(...collaborationKeys());
        });
      },
      toggleStarProject(id) {
        const current = client.getQueryData<Project[]>(projects)?.find((project) => project.id === id);
        const starred = !(current?.is_starred ?? false);
        void writeProject(id, { is_starred: starred }, () => updateProject(id, { is_starred: starred }));
      },
      restoreProject(id) {
        void writeProject(id, RESTORED_PATCH, () => restoreProjectRow(id)).then((landed) => {
          if (landed) invalidate(...collaborationKeys());
        });
      },
      renameProject(id, title) {
        void writeProject(id, { title }, () => updateProject(id, { title }));
      },
      moveToFolder(id, folderId) {
        void writeProject(id, { folder_id: folderId }, () => updateProject(id, { folder_id: folderId }));
      },
      async leaveProject(id) {
        if (!userId) return false;
        changeProjects((list) => withoutProject(list, id));
        const left = await write(projects, async () => {
          logProjectActivity({
            projectId: id,
            surface: "collaborators",
            action: "collaborator_left",
            targetType: "collaborator",
            targetId: userId,
            targetLabel: await profileDisplayName(userId),
          });
          await deleteOwnCollaboration(id, userId);
        });
        if (left) invalidate(["my_joined_projects", userId]);
        return left;
      },
      async setCoverImage(projectId, file) {
        if (!userId) return;
        let url: string;
        try {
          url = await uploadCover(userId, projectId, file);
        } catch (error) {
          showError(error);
          return;
        }
        await writeProject(projectId, { cover_image_url: url }, () => writeProjectCover(projectId, userId, url));
      },
      async removeCoverImage(projectId) {
        if (!userId) return;
        await writeProject(projectId, { cover_image_url: null }, () => writeProjectCover(projectId, userId, null));
      },
      createFolder(name) {
        void createFolderAsync(name);
      },
      createFolderAsync,
      renameFolder(id, name) {
        changeFolders((list) => patchFolder(list, id, { name }));
        void write(folders, () => updateFolder(id, { name }));
      },
      setFolderColor(id, color) {
        changeFolders((list) => patchFolder(list, id, { color }));
        void write(folders, () => updateFolder(id, { color }));
      },
      deleteFolder(id, mode) {
        changeProjects((list) => afterFolderDeletion(list, id, mode));
        changeFolders((list) => list.filter((folder) => folder.id !== id));
        void write(folders, () => deleteFolderRow(id, mode)).finally(() => invalidate(projects, folders));
      },
    };
  }, [client, userId, activeWorkspaceId]);
}
