// Creating, renaming, branding, deleting and recovering workspaces, each through its database
// function, and the counts and lists the dialogs show.
import { useMutation, useQuery, useQueryClient } from "@tanstack/react-query";

import { useAuth } from "@/lib/auth/AuthProvider";
import { writeKey } from "@/lib/auth/authStorage";
import { compressImageForUpload } from "@/lib/storage/compressImage";
import { supabase } from "@/lib/backend/supabase";
import { toast } from "@/lib/toast/toastStore";
import { useActiveWorkspace, userWorkspacesKey } from "./WorkspaceProvider";
import { activeWorkspaceKey } from "../model/workspaceModel";

const LOGO_BUCKET = "workspace-logos";
const RECOVERY_WINDOW_MS = 2_592_000_000;

const messageOf = (error: unknown) => (error instanceof Error && error.message ? error.message : undefined);

async function rpc(name: string, args: Record<string, unknown>): Promise<unknown> {
  const { data, error } = await supabase.rpc(name, args);
  if (error) throw new Error(error.message);
  return data;
}

export async function getPersonalWorkspaceId(userId: string): Promise<string> {
  const { data, error } = await supabase.from("workspaces").select("id").eq("owner_id", userId).eq("type", "personal").single();
  if (error) throw new Error(error.message);
  return (data as { id: string }).id;
}

export function usePersonalWorkspaceId(): string | undefined {
  const userId = useAuth().user?.id;
  return useQuery({
    queryKey: ["personal_workspace_id", userId],
    enabled: Boolean(userId),
    staleTime: 5 * 60_000,
    queryFn: () => getPersonalWorkspaceId(userId as string),
  }).data;
}

export function useCreateOrganisationWorkspace() {
  const userId = useAuth().user?.id;
  const client = useQueryClient();
  return useMutation({
    mutationFn: async (name: string) => (await rpc("create_organisation_workspace", { p_name: name.trim() })) as string,
    onSuccess: async (id) => {
      if (userId) writeKey("local", activeWorkspaceKey(userId), id);
      await client.refetchQueries({ queryKey: userWorkspacesKey(userId) });
    },
    onError: (error) =>
      toast({ title: "Couldn't create workspace", description: messageOf(error) ?? "Please try again.", variant: "destructive" }),
  });
}

export function useRenameWorkspace() {
  const client = useQueryClient();
  return useMutation({
    mutationFn: ({ workspaceId, name }: { workspaceId: string; name: string }) =>
      rpc("set_workspace_name", { p_workspace_id: workspaceId, p_name: name }),
    onSuccess: () => {
      void client.invalidateQueries({ queryKey: ["user-workspaces"] });
      void client.invalidateQueries({ queryKey: ["workspace_roster"] });
      toast({ title: "Workspace renamed" });
    },
    onError: (error) => toast({ title: messageOf(error) ?? "Failed to rename workspace", variant: "destructive" }),
  });
}

export function useWorkspaceLogo() {
  const client = useQueryClient();
  const refresh = () => void client.invalidateQueries({ queryKey: ["user-workspaces"] });
  const setLogo = useMutation({
    mutationFn: async ({ workspaceId, file }: { workspaceId: string; file: File }) => {
      const prepared = await compressImageForUpload(file, { maxDim: 512 });
      const path = `${workspaceId}/logo.webp`;
      const upload = await supabase.storage.from(LOGO_BUCKET).upload(path, prepared, { upsert: true, contentType: prepared.type });
      if (upload.error) throw new Error(upload.error.message);
      const url = new URL(supabase.storage.from(LOGO_BUCKET).getPublicUrl(path).data.publicUrl);
      url.searchParams.set("t", String(Date.now()));
      await rpc("set_workspace_logo", { p_workspace_id: workspaceId, p_logo_url: url.toString() });
    },
    onSuccess: () => {
      refresh();
      toast({ title: "Workspace logo updated" });
    },
    onError: (error) => toast({ title: messageOf(error) ?? "Failed to update logo", variant: "destructive" }),
  });
  const removeLogo = useMutation({
    mutationFn: ({ workspaceId }: { workspaceId: string }) => rpc("set_workspace_logo", { p_workspace_id: workspaceId, p_logo_url: null }),
    onSuccess: () => {
      refresh();
      toast({ title: "Workspace logo removed" });
    },
    onError: (error) => toast({ title: messageOf(error) ?? "Failed to remove logo", variant: "destructive" }),
  });
  return { setLogo, removeLogo };
}

export const deletedWorkspacesKey = (userId: string | undefined) => ["deleted-workspaces", userId] as const;

export interface DeletedWorkspace {
  id: string;
  name: string;
  deleted_at: string;
}

export function useDeleteWorkspace() {
  const userId = useAuth().user?.id;
  const client = useQueryClient();
  const { personalWorkspaceId, setActiveWorkspace } = useActiveWorkspace();
  return useMutation({
    mutationFn: (workspaceId: string) => rpc("delete_workspace", { p_workspace_id: workspaceId }),
    onSuccess: () => {
      if (personalWorkspaceId) setActiveWorkspace(personalWorkspaceId);
      void client.invalidateQueries({ queryKey: userWorkspacesKey(userId) });
      void client.invalidateQueries({ queryKey: deletedWorkspacesKey(userId) });
      toast({ title: "Workspace deleted", description: "You can recover it from the workspace switcher within 30 days." });
    },
    onError: (error) => toast({ title: messageOf(error) ?? "Failed to delete workspace", variant: "destructive" }),
  });
}

/** The user's own deleted workspaces still inside the recovery window, newest deletion first. */
export function useDeletedWorkspaces() {
  const userId = useAuth().user?.id;
  const client = useQueryClient();
  const query = useQuery({
    queryKey: deletedWorkspacesKey(userId),
    enabled: Boolean(userId),
    queryFn: async () => {
      const { data, error } = await supabase
        .from("workspaces")
        .select("id, name, deleted_at")
        .eq("owner_id", userId as string)
        .order("deleted_at", { ascending: false });
      if (error) throw new Error(error.message);
      // A user owns a handful of workspaces; the window is applied here rather than in the query.
      const oldest = Date.now() - RECOVERY_WINDOW_MS;
      return ((data ?? []) as { id: string; name: string; deleted_at: string | null }[]).filter(
        (row): row is DeletedWorkspace => row.deleted_at !== null && Date.parse(row.deleted_at) > oldest,
      );
    },
  });
  const recover = useMutation({
    mutationFn: (workspaceId: string) => rpc("recover_workspace", { p_workspace_id: workspaceId }),
    onSuccess: () => {
      void client.invalidateQueries({ queryKey: deletedWorkspacesKey(userId) });
      void client.invalidateQueries({ queryKey: userWorkspacesKey(userId) });
      toast({ title: "Workspace recovered" });
    },
    onError: (error) => toast({ title: messageOf(error) ?? "Failed to recover workspace", variant: "destructive" }),
  });
  return { deleted: query.data ?? [], isLoading: query.isLoading, recover: recover.mutate, isRecovering: recover.isPending };
}

export function useWorkspaceProjectCount(workspaceId: string | undefined): number | null {
  return (
    useQuery({
      queryKey: ["workspace-project-count", workspaceId],
      enabled: Boolean(workspaceId),
      queryFn: async () => {
        const { count, error } = await supabase
          .from("projects")
          .select("id", { count: "exact", head: true })
          .eq("workspace_id", workspaceId as string);
        if (error) throw new Error(error.message);
        return count ?? 0;
      },
    }).data ?? null
  );
}
