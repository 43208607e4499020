// The two lists the projects provider holds: every project the user can read (newest first, with
// the offline copy standing in after a failed load) and the user's folders (oldest first).
import { useQuery, useQueryClient } from "@tanstack/react-query";
import { useCallback, useEffect, useMemo, useState } from "react";

import { useCacheQueryData } from "@/lib/offline/useOfflineFallback";
import { getCachedQueryData } from "@/lib/offline/queryCache";
import { foldersKey, projectsKey, type Project, type ProjectFolder } from "../model/project";
import { listRetryDelay, projectsErrorOf } from "../model/projectLists";
import { fetchFolders, fetchProjects } from "./projectsApi";

const LIST_RETRIES = 2;

export interface ProjectLists {
  projects: Project[];
  folders: ProjectFolder[];
  isLoading: boolean;
  projectsError: Error | null;
  refetchProjects(): void;
}

const NO_PROJECTS: Project[] = [];
const NO_FOLDERS: ProjectFolder[] = [];

export function useProjectLists(userId: string | undefined): ProjectLists {
  const client = useQueryClient();
  const signedIn = Boolean(userId);
  const projectsQuery = useQuery({
    queryKey: projectsKey(userId),
    queryFn: fetchProjects,
    enabled: signedIn,
    retry: LIST_RETRIES,
    retryDelay: listRetryDelay,
  });
  const foldersQuery = useQuery({
    queryKey: foldersKey(userId),
    queryFn: fetchFolders,
    enabled: signedIn,
    retry: LIST_RETRIES,
    retryDelay: listRetryDelay,
  });
  useCacheQueryData(projectsKey(userId), projectsQuery.data, projectsQuery.isSuccess);

  // The kept copy is read once per failure and dropped by the next success.
  const [fallback, setFallback] = useState<{ userId: string; projects: Project[] } | null>(null);
  const failed = projectsQuery.isError;
  const hasFallback = fallback !== null && fallback.userId === userId;
  useEffect(() => {
    if (!userId || !failed || hasFallback) return;
    let current = true;
    void getCachedQueryData<Project[]>(projectsKey(userId)).then((entry) => {
      if (current && entry) setFallback({ userId, projects: entry.data });
    });
    return () => {
      current = false;
    };
  }, [userId, failed, hasFallback]);
  useEffect(() => {
    if (projectsQuery.isSuccess) setFallback(null);
  }, [projectsQuery.isSuccess, projectsQuery.dataUpdatedAt]);

  const projects = projectsQuery.data ?? (hasFallback ? fallback.projects : NO_PROJECTS);
  const refetchProjects = useCallback(() => void client.invalidateQueries({ queryKey: projectsKey(userId) }), [client, userId]);
  const projectsError = projectsErrorOf(projectsQuery.error, failed, projectsQuery.isFetching, projects.length);
  const folders = foldersQuery.data ?? NO_FOLDERS;
  const isLoading = projectsQuery.isLoading && !hasFallback;
  return useMemo(
    () => ({ projects, folders, isLoading, projectsError, refetchProjects }),
    [projects, folders, isLoading, projectsError, refetchProjects],
  );
}
