// What follows every new project, whichever way it was made: the creation event, and the
// first-project event once per account.
import type { QueryClient } from "@tanstack/react-query";

import { trackEvent } from "@/lib/analytics/analytics";
import { claimFirstProjectEvent, isZeroProjectCount } from "@/lib/analytics/analyticsCounting";
import { AnalyticsEvent } from "@/lib/analytics/analyticsEvents";
import { projectsKey, type Project } from "../model/project";

/** The user's own projects in the cached list, or null while the list has not loaded. */
export function ownedProjectCount(client: QueryClient, userId: string): number | null {
  const projects = client.getQueryData<Project[]>(projectsKey(userId));
  return projects ? projects.filter((project) => project.user_id === userId).length : null;
}

export function trackProjectCreated(projectId: string, userId: string, ownedBefore: number | null): void {
  trackEvent(AnalyticsEvent.CREATE_PROJECT, { project_id: projectId });
  if (isZeroProjectCount(ownedBefore) && claimFirstProjectEvent(userId)) {
    trackEvent(AnalyticsEvent.FIRST_PROJECT_CREATED, { project_id: projectId });
  }
}
