// The user's pending project and workspace invitations, with who sent them and to what, and the
// answers to them (through the invitation page's own calls and toasts).
import { useMutation, useQuery, useQueryClient } from "@tanstack/react-query";

import { useAuth } from "@/lib/auth/AuthProvider";
import { supabase } from "@/lib/backend/supabase";
import { toast } from "@/lib/toast/toastStore";
import { acceptProjectInvite, declineProjectInvite, refreshAfterProjectJoined } from "@/features/account/invitations/data/projectInvites";
import { usePendingWorkspaceInvites as useWorkspaceInviteAnswers } from "@/features/account/invitations/data/usePendingWorkspaceInvites";
import { messageOr } from "@/features/account/invitations/model/inviteErrors";
import {
  mergeById,
  projectInviterName,
  workspaceInviterName,
  type InviteProfile,
  type PendingProjectInvite,
  type PendingWorkspaceInvite,
} from "../model/invitations";

interface ProjectInviteRow {
  id: string;
  token_hash: string;
  project_id: string;
  invited_by: string | null;
}

async function profilesOf(ids: readonly (string | null)[]): Promise<Map<string, InviteProfile>> {
  const wanted = [...new Set(ids.filter((id): id is string => id !== null))];
  if (wanted.length === 0) return new Map();
  const { data } = await supabase.from("profiles").select("id, display_name, username, avatar_url").in("id", wanted);
  return new Map(((data ?? []) as InviteProfile[]).map((profile) => [profile.id, profile]));
}

async function readPendingProjectInvites(userId: string, email: string): Promise<PendingProjectInvite[]> {
  const columns = "id, token_hash, project_id, invited_by";
  const [byAddress, byAccount] = await Promise.all([
    supabase.from("project_invites").select(columns).eq("status", "pending").eq("email_normalized", email.toLowerCase()),
    supabase.from("project_invites").select(columns).eq("status", "pending").eq("target_user_id", userId),
  ]);
  const rows = mergeById((byAddress.data ?? []) as ProjectInviteRow[], (byAccount.data ?? []) as ProjectInviteRow[]);
  if (rows.length === 0) return [];
  const [projects, inviters] = await Promise.all([
    supabase
      .from("projects")
      .select("id, title")
      .in("id", [...new Set(rows.map((row) => row.project_id))]),
    profilesOf(rows.map((row) => row.invited_by)),
  ]);
  const titles = new Map(((projects.data ?? []) as { id: string; title: string | null }[]).map((project) => [project.id, project.title]));
  return rows.map((row) => {
    const inviter = row.invited_by ? inviters.get(row.invited_by) : undefined;
    return {
      kind: "project",
      ...row,
      project_title: titles.get(row.project_id) || "Untitled",
      inviter_name: projectInviterName(inviter),
      inviter_username: inviter?.username ?? null,
      inviter_avatar_url: inviter?.avatar_url ?? null,
    };
  });
}

interface WorkspaceInviteRow {
  id: string;
  token_hash: string;
  workspace_id: string;
  email: string;
  invited_by: string | null;
}

async function readPendingWorkspaceInvites(email: string): Promise<PendingWorkspaceInvite[]> {
  const { data, error } = await supabase
    .from("workspace_invites")
    .select("id, token_hash, workspace_id, email, invited_by")
    .eq("status", "pending");
  if (error) throw new Error(error.message);
  const rows = ((data ?? []) as WorkspaceInviteRow[]).filter((row) => row.email.trim().toLowerCase() === email.toLowerCase());
  if (rows.length === 0) return [];
  const workspaces = await supabase
    .from("workspaces")
    .select("id, name, owner_id")
    .in("id", [...new Set(rows.map((row) => row.workspace_id))]);
  const byId = new Map(((workspaces.data ?? []) as { id: string; name: string | null; owner_id: string }[]).map((row) => [row.id, row]));
  const inviterOf = (row: WorkspaceInviteRow) => row.invited_by ?? byId.get(row.workspace_id)?.owner_id ?? null;
  const inviters = await profilesOf(rows.map(inviterOf));
  return rows.map((row) => {
    const inviter = inviterOf(row);
    return {
      kind: "workspace",
      id: row.id,
      token_hash: row.token_hash,
      workspace_id: row.workspace_id,
      workspace_name: byId.get(row.workspace_id)?.name ?? null,
      inviter_name: workspaceInviterName(inviter ? inviters.get(inviter) : undefined),
    };
  });
}

export function usePendingInvites() {
  const { user } = useAuth();
  const queryClient = useQueryClient();
  const email = user?.email ?? "";
  const query = useQuery({
    queryKey: ["my-pending-invites", user?.id],
    enabled: user !== null,
    queryFn: () => readPendingProjectInvites(user?.id as string, email),
  });
  const accept = useMutation({
    mutationFn: acceptProjectInvite,
    onSuccess: () => {
      toast({ title: "Invite accepted" });
      refreshAfterProjectJoined(queryClient);
    },
    onError: (error) => toast({ title: messageOr(error, "Failed to accept invite"), variant: "destructive" }),
  });
  const reject = useMutation({
    mutationFn: declineProjectInvite,
    onSuccess: () => {
      toast({ title: "Invite declined" });
      refreshAfterProjectJoined(queryClient);
    },
    onError: (error) => toast({ title: messageOr(error, "Failed to decline invite"), variant: "destructive" }),
  });
  return {
    pendingInvites: query.data ?? [],
    isLoading: query.isLoading,
    acceptInvite: accept.mutateAsync,
    rejectInvite: reject.mutateAsync,
  };
}

export function usePendingWorkspaceInvites() {
  const { user } = useAuth();
  const answers = useWorkspaceInviteAnswers();
  const query = useQuery({
    queryKey: ["my-pending-workspace-invites", user?.id],
    enabled: user !== null,
    queryFn: () => readPendingWorkspaceInvites(user?.email ?? ""),
  });
  return { pendingWorkspaceInvites: query.data ?? [], isLoading: query.isLoading, ...answers };
}
