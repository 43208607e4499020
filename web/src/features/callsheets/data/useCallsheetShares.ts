// A call sheet's public links, newest first: listing, making and revoking them.
import { useMutation, useQuery, useQueryClient } from "@tanstack/react-query";
import { useMemo } from "react";
import { toast } from "sonner";

import { useIsPresetSandbox } from "@/components/frame/PresetSandboxContext";
import { logShareEvent } from "@/features/collaboration/share/data/logShareEvent";
import { supabase } from "@/lib/backend/supabase";

import type { CallsheetShareLink } from "../model/shareLinks";
import { callsheetSharesKey } from "./queryKeys";
import { reportError } from "./reportedErrors";

const PREVIEW_ONLY = "Sharing callsheets is preview-only inside the Preset Sandbox";
const NOTICE = { position: "bottom-right", duration: 2000 } as const;
const showError = (error: Error) => reportError(error, "Could not change the share link");

export async function readCallsheetShareLink(linkId: string): Promise<CallsheetShareLink | null> {
  const { data, error } = await supabase.from("callsheet_share_links").select("*").eq("id", linkId).maybeSingle();
  if (error) throw error;
  return (data as CallsheetShareLink | null) ?? null;
}

/** A new link of a call sheet; it follows the sheet's published version. */
export async function insertCallsheetLink(callsheetId: string, label: string | null | undefined): Promise<CallsheetShareLink> {
  const { data, error } = await supabase
    .from("callsheet_share_links")
    .insert({ callsheet_id: callsheetId, label: label?.trim() || null })
    .select("*")
    .single();
  if (error) throw error;
  return data as CallsheetShareLink;
}

/** Switches a link off for good, stamping when. */
export async function revokeCallsheetLink(linkId: string): Promise<void> {
  const { error } = await supabase
    .from("callsheet_share_links")
    .update({ is_active: false, revoked_at: new Date().toISOString() })
    .eq("id", linkId);
  if (error) throw error;
}

export function useCallsheetShares(callsheetId: string | null, projectId: string | null) {
  const client = useQueryClient();
  const isSandbox = useIsPresetSandbox();
  const key = callsheetSharesKey(callsheetId ?? "");
  const query = useQuery({
    queryKey: key,
    enabled: !!callsheetId && !isSandbox,
    queryFn: async () => {
      const { data, error } = await supabase
        .from("callsheet_share_links")
        .select("*")
        .eq("callsheet_id", callsheetId as string)
        .order("created_at", { ascending: false });
      if (error) throw error;
      return (data ?? []) as CallsheetShareLink[];
    },
  });
  const refresh = () => void client.invalidateQueries({ queryKey: key });

  const createShare = useMutation({
    mutationFn: async (label?: string | null): Promise<CallsheetShareLink | null> => {
      if (isSandbox) {
        toast.info(PREVIEW_ONLY);
        return null;
      }
      return callsheetId ? insertCallsheetLink(callsheetId, label) : null;
    },
    onSuccess: (row) => {
      if (!row) return;
      refresh();
      if (projectId) {
        void logShareEvent({ projectId, targetType: "callsheet", targetId: row.id, action: "created", detail: { label: row.label ?? "" } });
      }
      toast.info("Share link created", NOTICE);
    },
    onError: showError,
  });

  const revokeShare = useMutation({
    mutationFn: async (linkId: string): Promise<boolean> => {
      if (isSandbox) {
        toast.info(PREVIEW_ONLY);
        return false;
      }
      await revokeCallsheetLink(linkId);
      return true;
    },
    onSuccess: (written, linkId) => {
      if (!written) return;
      refresh();
      if (projectId) void logShareEvent({ projectId, targetType: "callsheet", targetId: linkId, action: "revoked" });
      toast.info("Share link revoked", NOTICE);
    },
    onError: showError,
  });

  const shares = useMemo(() => query.data ?? [], [query.data]);
  return { shares, isLoading: query.isLoading, createShare, revokeShare };
}
