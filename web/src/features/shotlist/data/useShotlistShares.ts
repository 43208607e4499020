// A project's public shot-list links, and making, refreshing and switching them.
import { useMutation, useQuery, useQueryClient } from "@tanstack/react-query";
import { toast } from "sonner";

import { logShareEvent } from "@/features/collaboration/share/data/logShareEvent";
import { supabase } from "@/lib/backend/supabase";
import { failOn, sharesKey } from "./shotlistRows";

export interface ShotlistShare {
  id: string;
  project_id: string;
  version_id: string | null;
  token: string;
  label: string | null;
  is_active: boolean;
  filter_config: Record<string, unknown>;
  created_at: string;
  shared_at: string | null;
  expires_at: string | null;
  revoked_at: string | null;
  created_by: string | null;
}

const COLUMNS =
  "id, project_id, version_id, token, label, is_active, filter_config, created_at, shared_at, expires_at, revoked_at, created_by";
const showError = (error: Error) => void toast.error(error.message);

export function useShotlistShares(projectId: string | null, versionId: string | null) {
  const client = useQueryClient();
  const key = sharesKey(projectId ?? "");
  const query = useQuery({
    queryKey: key,
    enabled: !!projectId,
    queryFn: async () => {
      const { data, error } = await supabase
        .from("shotlist_shares")
        .select(COLUMNS)
        .eq("project_id", projectId as string)
        .order("created_at", { ascending: false });
      failOn(error);
      return ((data ?? []) as ShotlistShare[]).map((share) => ({
        ...share,
        label: share.label ?? null,
        filter_config: share.filter_config ?? {},
      }));
    },
  });
  const invalidate = () => client.invalidateQueries({ queryKey: key });
  const shares = query.data ?? [];

  const createShare = useMutation({
    mutationFn: async (input: { versionId?: string | null; label?: string | null; filterConfig?: Record<string, unknown> } = {}) => {
      const { data, error } = await supabase
        .from("shotlist_shares")
        .insert({
          project_id: projectId,
          version_id: input.versionId ?? versionId,
          label: input.label?.trim() || null,
          filter_config: input.filterConfig ?? {},
        })
        .select(COLUMNS)
        .single();
      failOn(error);
      const row = data as ShotlistShare;
      // A link whose first copy failed still exists and is refreshed later.
      await supabase.rpc("refresh_shotlist_share", { p_token: row.token, p_log: false });
      return row;
    },
    onSuccess: async (row) => {
      await invalidate();
      void logShareEvent({
        projectId: projectId as string,
        targetType: "shotlist",
        targetId: row.id,
        action: "created",
        detail: { label: row.label ?? "" },
      });
      toast.success("Share link created");
    },
    onError: showError,
  });
  const refreshShare = useMutation({
    mutationFn: async (token: string) => {
      const { error } = await supabase.rpc("refresh_shotlist_share", { p_token: token });
      failOn(error);
    },
    onSuccess: async () => {
      await invalidate();
      toast.success("Share link updated");
    },
    onError: showError,
  });
  const toggleShare = useMutation({
    mutationFn: async ({ id, isActive }: { id: string; isActive: boolean }) => {
      const { error } = await supabase.from("shotlist_shares").update({ is_active: isActive }).eq("id", id);
      failOn(error);
    },
    onSuccess: async (_done, { id, isActive }) => {
      await invalidate();
      if (!isActive) void logShareEvent({ projectId: projectId as string, targetType: "shotlist", targetId: id, action: "revoked" });
      toast.success(isActive ? "Share link updated" : "Share link revoked");
    },
    onError: showError,
  });
  return {
    shares,
    activeShare: shares.find((share) => share.is_active) ?? null,
    isLoading: query.isLoading,
    createShare,
    refreshShare,
    toggleShare,
  };
}
