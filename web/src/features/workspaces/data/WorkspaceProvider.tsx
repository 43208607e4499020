// The active workspace: the user's memberships from the backend, and the one they work in,
// remembered per user on this device and replaced by the personal workspace once it is gone.
import { useQuery } from "@tanstack/react-query";
import { createContext, useCallback, useContext, useEffect, useMemo, useState, type ReactNode } from "react";

import { useAuth } from "@/lib/auth/AuthProvider";
import { readKey, writeKey } from "@/lib/auth/authStorage";
import { supabase } from "@/lib/backend/supabase";
import {
  activeWorkspaceKey,
  resolveActiveWorkspaceId,
  workspacesOfMemberships,
  type MembershipRow,
  type Workspace,
} from "../model/workspaceModel";

export interface ActiveWorkspace {
  workspaces: readonly Workspace[];
  activeWorkspaceId: string | undefined;
  currentWorkspace: Workspace | undefined;
  personalWorkspaceId: string | undefined;
  memberWorkspaceIds: ReadonlySet<string>;
  setActiveWorkspace: (id: string) => void;
  isLoading: boolean;
}

export const userWorkspacesKey = (userId: string | undefined) => ["user-workspaces", userId] as const;

async function fetchUserWorkspaces(userId: string): Promise<Workspace[]> {
  const { data, error } = await supabase
    .from("workspace_members")
    .select("role, workspaces(id, name, owner_id, type, logo_url, deleted_at)")
    .eq("user_id", userId);
  if (error) throw new Error(error.message);
  return workspacesOfMemberships((data ?? []) as unknown as MembershipRow[]);
}

const ActiveWorkspaceContext = createContext<ActiveWorkspace | null>(null);

export function WorkspaceProvider({ children }: { children: ReactNode }) {
  const userId = useAuth().user?.id;
  const query = useQuery({
    queryKey: userWorkspacesKey(userId),
    enabled: Boolean(userId),
    staleTime: 5 * 60_000,
    queryFn: () => fetchUserWorkspaces(userId as string),
  });
  const workspaces = useMemo(() => query.data ?? [], [query.data]);
  const [chosen, setChosen] = useState<{ userId: string; id: string } | null>(null);

  useEffect(() => {
    if (!userId || workspaces.length === 0) return;
    const remembered = readKey("local", activeWorkspaceKey(userId));
    const id = resolveActiveWorkspaceId(workspaces, remembered);
    if (!id) return;
    setChosen({ userId, id });
    if (id !== remembered) writeKey("local", activeWorkspaceKey(userId), id);
  }, [userId, workspaces]);

  const memberWorkspaceIds = useMemo(() => new Set(workspaces.map((workspace) => workspace.id)), [workspaces]);
  const setActiveWorkspace = useCallback(
    (id: string) => {
      if (!userId || !memberWorkspaceIds.has(id)) return;
      setChosen({ userId, id });
      writeKey("local", activeWorkspaceKey(userId), id);
    },
    [userId, memberWorkspaceIds],
  );

  const activeWorkspaceId = chosen && chosen.userId === userId && memberWorkspaceIds.has(chosen.id) ? chosen.id : undefined;
  const value = useMemo<ActiveWorkspace>(
    () => ({
      workspaces,
      activeWorkspaceId,
      currentWorkspace: workspaces.find((workspace) => workspace.id === activeWorkspaceId),
      personalWorkspaceId: workspaces.find((workspace) => workspace.type === "personal")?.id,
      memberWorkspaceIds,
      setActiveWorkspace,
      isLoading: query.isLoading,
    }),
    [workspaces, activeWorkspaceId, memberWorkspaceIds, setActiveWorkspace, query.isLoading],
  );
  return <ActiveWorkspaceContext.Provider value={value}>{children}</ActiveWorkspaceContext.Provider>;
}

export function useActiveWorkspace(): ActiveWorkspace {
  const value = useContext(ActiveWorkspaceContext);
  if (!value) throw new Error("useActiveWorkspace must be used within WorkspaceProvider");
  return value;
}
