// A script's public links (or all links of a project's scripts) and the changes an editor makes
// to them, each reported with its notice.
import { useMutation, useQuery, useQueryClient } from "@tanstack/react-query";
import { useRef } from "react";
import { toast } from "sonner";

import { logShareEvent } from "@/features/collaboration/share/data/logShareEvent";
import { supabase } from "@/lib/backend/supabase";
import { scriptSharesKey, scriptShareUrl, type ScriptShare, type ShareListScope } from "./scriptShare";
import { deleteScriptShare, insertScriptShare, listScriptShares, refreshScriptShare, updateScriptShare } from "./scriptShareRows";

export interface ScriptSharesOptions {
  listScope?: ShareListScope;
}

type ShareFields = Partial<Pick<ScriptShare, "label" | "is_active" | "expires_at">>;

const showError = (error: Error) => void toast.error(error.message);

export function useScriptShares(
  scriptId: string | null | undefined,
  projectId: string | null | undefined,
  { listScope = "script" }: ScriptSharesOptions = {},
) {
  const queryClient = useQueryClient();
  const scopeId = listScope === "project" ? projectId : scriptId;
  const queryKey = scriptSharesKey(listScope, scopeId);
  const query = useQuery({
    queryKey,
    enabled: Boolean(scopeId),
    queryFn: () => listScriptShares(supabase, listScope, scopeId as string),
  });
  const invalidate = () => queryClient.invalidateQueries({ queryKey: ["script-shares"] });

  const createShare = useMutation({
    mutationFn: ({ label }: { label?: string | null }) => insertScriptShare(supabase, scriptId, label),
    onSuccess: async (row) => {
      await invalidate();
      if (projectId) {
        void logShareEvent({ projectId, targetType: "script", targetId: row.id, action: "created", detail: { label: row.label ?? "" } });
      }
      toast.success("Share link created");
    },
    onError: showError,
  });
  const refreshShare = useMutation({
    mutationFn: (token: string) => refreshScriptShare(supabase, token),
    onSuccess: async () => {
      await invalidate();
      toast.success("Share link updated");
    },
    onError: showError,
  });
  const toggleShare = useMutation({
    mutationFn: ({ id, isActive }: { id: string; isActive: boolean }) => updateScriptShare(supabase, id, { is_active: isActive }),
    onSuccess: async (_done, { id, isActive }) => {
      await invalidate();
      if (!isActive && projectId) void logShareEvent({ projectId, targetType: "script", targetId: id, action: "revoked" });
    },
    onError: showError,
  });
  const updateShare = useMutation({
    mutationFn: ({ id, ...fields }: { id: string } & ShareFields) => updateScriptShare(supabase, id, fields),
    onSuccess: invalidate,
    onError: showError,
  });
  const deleteShare = useMutation({
    mutationFn: (id: string) => deleteScriptShare(supabase, id),
    onSuccess: async () => {
      await invalidate();
      toast.success("Share link deleted");
    },
    onError: showError,
  });

  // The copy-link action: the newest active link, else a new one without label. Two quick uses
  // share one creation, so they copy the same address.
  const creating = useRef<Promise<string> | null>(null);
  const getShareLinkUrl = async (): Promise<string> => {
    const shares = scopeId ? await queryClient.fetchQuery({ queryKey, queryFn: () => listScriptShares(supabase, listScope, scopeId) }) : [];
    const active = shares.find((share) => share.is_active && (listScope === "script" || share.script_id === scriptId));
    if (active) return scriptShareUrl(active.token);
    creating.current ??= createShare
      .mutateAsync({ label: null })
      .then((row) => scriptShareUrl(row.token))
      .finally(() => {
        creating.current = null;
      });
    return creating.current;
  };

  return {
    shares: query.data ?? [],
    isLoading: query.isLoading,
    createShare,
    refreshShare,
    toggleShare,
    updateShare,
    deleteShare,
    getShareLinkUrl,
  };
}
