// The shape every widget data hook shares: a key that starts with "widget", fresh for a minute,
// never run for the preset sandbox's project or without a project.
import { useQuery, type QueryKey, type UseQueryResult } from "@tanstack/react-query";

import { isBackendProject } from "@/lib/preset/presetProject";

export const WIDGET_FRESH_MS = 60_000;

export const widgetKey = (name: string, projectId: string | undefined, ...extra: unknown[]): QueryKey => [
  "widget",
  name,
  projectId,
  ...extra,
];

export const widgetQueryRuns = isBackendProject;

export function useWidgetQuery<T>(
  name: string,
  projectId: string | undefined,
  fetch: (projectId: string) => Promise<T>,
  ...extra: unknown[]
): UseQueryResult<T> {
  return useWidgetQueryWhen(true, name, projectId, fetch, ...extra);
}

/** The same, held back while `ready` is false (a widget waiting for a choice or another read). */
export function useWidgetQueryWhen<T>(
  ready: boolean,
  name: string,
  projectId: string | undefined,
  fetch: (projectId: string) => Promise<T>,
  ...extra: unknown[]
): UseQueryResult<T> {
  return useQuery({
    queryKey: widgetKey(name, projectId, ...extra),
    enabled: ready && widgetQueryRuns(projectId),
    staleTime: WIDGET_FRESH_MS,
    queryFn: () => fetch(projectId as string),
  });
}
