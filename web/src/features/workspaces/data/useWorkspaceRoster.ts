// The current workspace's roster: members and pending invitations, live while it is shown, with
// the admin's invitations, role changes and removals.
import { useQuery, useQueryClient } from "@tanstack/react-query";
import { useCallback, useMemo } from "react";

import { useAuth } from "@/lib/auth/AuthProvider";
import { supabase } from "@/lib/backend/supabase";
import { toast } from "@/lib/toast/toastStore";
import { useActiveWorkspace } from "./WorkspaceProvider";
import {
  isWorkspaceAdminRole,
  membersOfRoster,
  rosterEntries,
  workspaceInviteErrorText,
  workspaceInviteTarget,
  type PendingWorkspaceInvite,
  type RosterAnswer,
  type RosterEntry,
  type WorkspaceMember,
} from "../model/rosterModel";
import type { Workspace } from "../model/workspaceModel";
import { useChangeChannel } from "./useChangeChannel";

export const workspaceRosterKey = (workspaceId: string | undefined) => ["workspace_roster", workspaceId] as const;

export interface WorkspaceRoster {
  workspace: Workspace | null;
  members: WorkspaceMember[];
  pending: PendingWorkspaceInvite[];
  roster: RosterEntry[];
  isAdmin: boolean;
  myRole: string | null;
  isLoading: boolean;
  invite: (input: { value: string; role: string }) => Promise<void>;
  revokeInvite: (email: string) => Promise<void>;
  changeRole: (input: { memberId: string; role: string }) => Promise<void>;
  removeMember: (memberId: string) => Promise<void>;
}

async function fetchRoster(workspaceId: string): Promise<{ members: WorkspaceMember[]; pending: PendingWorkspaceInvite[] }> {
  const { data, error } = await supabase.rpc("get_workspace_roster", { p_workspace_id: workspaceId });
  if (error) throw new Error(error.message);
  const answer = data as RosterAnswer | null;
  return { members: membersOfRoster(workspaceId, answer), pending: answer?.pending ?? [] };
}

// A write the policies skip reaches no row and answers no error; it changed nothing.
const changedNothing = (rows: unknown[] | null) => (rows ?? []).length === 0;

async function mailInvitation(inviteId: string): Promise<boolean> {
  try {
    const { data, error } = await supabase.functions.invoke("send-workspace-invite", { body: { invite_id: inviteId } });
    const refused = (data as { error?: unknown } | null)?.error;
    if (error || refused) {
      console.warn("send-workspace-invite failed:", error?.message ?? refused);
      return false;
    }
    return true;
  } catch (thrown) {
    console.warn("send-workspace-invite threw:", thrown);
    return false;
  }
}

const EMPTY: never[] = [];

export function useWorkspaceRoster(): WorkspaceRoster {
  const { currentWorkspace } = useActiveWorkspace();
  const userId = useAuth().user?.id;
  const client = useQueryClient();
  const workspaceId = currentWorkspace?.id;
  const query = useQuery({
    queryKey: workspaceRosterKey(workspaceId),
    enabled: Boolean(workspaceId),
    queryFn: () => fetchRoster(workspaceId as string),
  });

  useChangeChannel(`ws-membership-${workspaceId}`, workspaceId ? `workspace_id=eq.${workspaceId}` : null, [
    { table: "workspace_members", queryKeys: [workspaceRosterKey(workspaceId)] },
    { table: "workspace_invites", queryKeys: [workspaceRosterKey(workspaceId)] },
  ]);

  const refresh = useCallback(() => void client.invalidateQueries({ queryKey: workspaceRosterKey(workspaceId) }), [client, workspaceId]);

  const invite = useCallback(
    async ({ value, role }: { value: string; role: string }) => {
      if (!workspaceId) return;
      const { data, error } = await supabase.rpc("create_workspace_invite", {
        p_workspace_id: workspaceId,
        ...workspaceInviteTarget(value),
        p_role: role,
      });
      if (error || typeof data !== "string") {
        toast({ title: workspaceInviteErrorText(error?.message), variant: "destructive" });
        return;
      }
      const mailed = await mailInvitation(data);
      toast({ title: mailed ? "Invitation sent" : "Invite created. Email could not be sent." });
      refresh();
    },
    [workspaceId, refresh],
  );

  const revokeInvite = useCallback(
    async (email: string) => {
      const { error } = await supabase.rpc("revoke_workspace_invite", { p_workspace_id: workspaceId, p_email: email });
      toast(error ? { title: "Failed to cancel invitation", variant: "destructive" } : { title: "Invitation cancelled" });
      if (!error) refresh();
    },
    [workspaceId, refresh],
  );

  const changeRole = useCallback(
    async ({ memberId, role }: { memberId: string; role: string }) => {
      const { data, error } = await supabase.from("workspace_members").update({ role }).eq("id", memberId).select("id");
      const failed = Boolean(error) || changedNothing(data);
      toast(failed ? { title: "Failed to update role", variant: "destructive" } : { title: "Role updated" });
      if (!failed) refresh();
    },
    [refresh],
  );

  const removeMember = useCallback(
    async (memberId: string) => {
      const { data, error } = await supabase.from("workspace_members").delete().eq("id", memberId).select("id");
      const failed = Boolean(error) || changedNothing(data);
      toast(failed ? { title: "Failed to remove member", variant: "destructive" } : { title: "Member removed" });
      if (!failed) refresh();
    },
    [refresh],
  );

  return useMemo(() => {
    const members = query.data?.members ?? EMPTY;
    const pending = query.data?.pending ?? EMPTY;
    const myRole = members.find((member) => member.user_id === userId)?.role ?? null;
    return {
      workspace: currentWorkspace ?? null,
      members,
      pending,
      roster: rosterEntries(members, pending),
      isAdmin: isWorkspaceAdminRole(myRole),
      myRole,
      isLoading: query.isLoading,
      invite,
      revokeInvite,
      changeRole,
      removeMember,
    };
  }, [query.data, query.isLoading, currentWorkspace, userId, invite, revokeInvite, changeRole, removeMember]);
}
