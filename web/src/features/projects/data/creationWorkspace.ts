// Which workspace a new project or folder goes to: the active one, else the user's personal one.
import type { QueryClient } from "@tanstack/react-query";

import { readKey } from "@/lib/auth/authStorage";
import { userWorkspacesKey } from "@/features/workspaces/data/WorkspaceProvider";
import { activeWorkspaceKey, resolveActiveWorkspaceId, type Workspace } from "@/features/workspaces/model/workspaceModel";
import { getPersonalWorkspaceId } from "./projectsApi";

export const NO_WORKSPACE_MESSAGE = "No workspace to create the project in";

export async function creationWorkspaceId(activeWorkspaceId: string | undefined, userId: string): Promise<string> {
  if (activeWorkspaceId) return activeWorkspaceId;
  const personal = await getPersonalWorkspaceId(userId);
  if (!personal) throw new Error(NO_WORKSPACE_MESSAGE);
  return personal;
}

/**
 * The active workspace as the workspace provider chose it, for callers drawn outside that provider
 * (the wizard is mounted once for the whole application): the same rule over the same remembered
 * choice and cached memberships.
 */
export function rememberedActiveWorkspaceId(client: QueryClient, userId: string): string | undefined {
  const workspaces = client.getQueryData<Workspace[]>(userWorkspacesKey(userId));
  if (!workspaces || workspaces.length === 0) return undefined;
  return resolveActiveWorkspaceId(workspaces, readKey("local", activeWorkspaceKey(userId)));
}
