// A project's public gear lists: listing, making, refreshing, changing, revoking and deleting
// links, each reported with a notice; and the top bar's quick link.
import { useMutation, useQuery, useQueryClient } from "@tanstack/react-query";
import { useCallback, useEffect, useRef } from "react";
import { toast } from "sonner";

import { useIsPresetSandbox } from "@/components/frame/PresetSandboxContext";
import { logShareEvent } from "@/features/collaboration/share/data/logShareEvent";
import { SHARE_CREATED_NOTICE_ID } from "@/features/collaboration/share/model/shareLinkMeta";
import { PreviewRefusal, refuseInSandbox } from "@/features/shotlist/data/writeGuard";
import { supabase } from "@/lib/backend/supabase";

import { GEAR_SHARE_COLUMNS, gearShareUrl, type GearShare } from "../../model/sharing/gearShare";

export const gearSharesKey = (projectId: string) => ["gear-shares", projectId] as const;

const SANDBOX_ACTION = "Sharing gear";

const showError = (error: Error) => {
  if (!(error instanceof PreviewRefusal)) toast.error(error.message);
};

function failed(error: { message: string } | null): void {
  if (error) throw new Error(error.message);
}

async function listGearShares(projectId: string): Promise<GearShare[]> {
  const { data, error } = await supabase
    .from("gear_shares")
    .select(GEAR_SHARE_COLUMNS)
    .eq("project_id", projectId)
    .order("created_at", { ascending: false });
  failed(error);
  return (data ?? []) as GearShare[];
}

async function takeGearCopy(token: string, log?: boolean): Promise<void> {
  const { error } = await supabase.rpc("refresh_gear_share", log === undefined ? { p_token: token } : { p_token: token, p_log: log });
  failed(error);
}

export interface NewGearShare {
  label?: string | null;
  filter_departments?: string[];
  filter_owners?: string[];
}

type GearShareChanges = Partial<Pick<GearShare, "label" | "filter_departments" | "filter_owners" | "expires_at" | "is_active">>;

export function useGearShares(projectId: string | null) {
  const queryClient = useQueryClient();
  const isSandbox = useIsPresetSandbox();
  const key = gearSharesKey(projectId ?? "");
  const query = useQuery({
    queryKey: key,
    enabled: Boolean(projectId) && !isSandbox,
    queryFn: () => listGearShares(projectId as string),
  });
  const invalidate = () => queryClient.invalidateQueries({ queryKey: key });

  const createShare = useMutation({
    mutationFn: async ({ label, filter_departments, filter_owners }: NewGearShare = {}) => {
      refuseInSandbox(isSandbox, SANDBOX_ACTION);
      if (!projectId) throw new Error("Missing project id");
      const { data, error } = await supabase
        .from("gear_shares")
        .insert({
          project_id: projectId,
          label: label?.trim() || null,
          filter_departments: filter_departments ?? [],
          filter_owners: filter_owners ?? [],
        })
        .select(GEAR_SHARE_COLUMNS)
        .single();
      failed(error);
      const row = data as GearShare;
      // The link exists either way; a copy that could not be taken now is taken by its next update.
      await takeGearCopy(row.token, false).catch(() => undefined);
      return row;
    },
    onSuccess: async (row) => {
      await invalidate();
      void logShareEvent({
        projectId: row.project_id,
        targetType: "gear",
        targetId: row.id,
        action: "created",
        detail: { label: row.label ?? "" },
      });
      toast.success("Share link created", { id: SHARE_CREATED_NOTICE_ID });
    },
    onError: showError,
  });

  const refreshShare = useMutation({
    mutationFn: async (token: string) => {
      refuseInSandbox(isSandbox, SANDBOX_ACTION);
      await takeGearCopy(token);
    },
    onSuccess: async () => {
      await invalidate();
      toast.success("Share link updated");
    },
    onError: showError,
  });

  const updateShare = useMutation({
    mutationFn: async ({ id, ...changes }: { id: string } & GearShareChanges) => {
      refuseInSandbox(isSandbox, SANDBOX_ACTION);
      failed((await supabase.from("gear_shares").update(changes).eq("id", id)).error);
    },
    onSuccess: () => void invalidate(),
    onError: showError,
  });

  const toggleShare = useMutation({
    mutationFn: async ({ id, isActive }: { id: string; isActive: boolean }) => {
      refuseInSandbox(isSandbox, SANDBOX_ACTION);
      failed((await supabase.from("gear_shares").update({ is_active: isActive }).eq("id", id)).error);
    },
    onSuccess: async (_done, { id, isActive }) => {
      await invalidate();
      if (!isActive && projectId) void logShareEvent({ projectId, targetType: "gear", targetId: id, action: "revoked" });
      toast.success("Share link updated");
    },
    onError: showError,
  });

  const deleteShare = useMutation({
    mutationFn: async (id: string) => {
      refuseInSandbox(isSandbox, SANDBOX_ACTION);
      failed((await supabase.from("gear_shares").delete().eq("id", id)).error);
    },
    onSuccess: async () => {
      await invalidate();
      toast.success("Share link deleted");
    },
    onError: showError,
  });

  // The quick link: the newest active link, else a new one of all gear. Two quick uses share one
  // creation, so they copy the same address; the function stays the same between renders, as the
  // top bar sets its actions again whenever one changes.
  const create = useRef(createShare.mutateAsync);
  useEffect(() => {
    create.current = createShare.mutateAsync;
  });
  const creating = useRef<Promise<string> | null>(null);
  const getShareLinkUrl = useCallback(async (): Promise<string> => {
    const shares = projectId
      ? await queryClient.fetchQuery({ queryKey: gearSharesKey(projectId), queryFn: () => listGearShares(projectId) })
      : [];
    const active = shares.find((share) => share.is_active);
    if (active) return gearShareUrl(active.token);
    creating.current ??= create
      .current({})
      .then((row) => gearShareUrl(row.token))
      .finally(() => {
        creating.current = null;
      });
    return creating.current;
  }, [projectId, queryClient]);

  return {
    shares: query.data ?? [],
    isLoading: query.isLoading,
    createShare,
    refreshShare,
    updateShare,
    toggleShare,
    deleteShare,
    getShareLinkUrl,
  };
}
