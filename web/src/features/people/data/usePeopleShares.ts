// A project's public contact sheets: listing, making, refreshing and revoking them, each reported
// with a notice of what happened; and the top bar's quick link.
import { useMutation, useQuery, useQueryClient } from "@tanstack/react-query";
import { useCallback, useEffect, useRef } from "react";
import { toast } from "sonner";

import { useIsPresetSandbox } from "@/components/frame/PresetSandboxContext";
import { logShareEvent } from "@/features/collaboration/share/data/logShareEvent";
import { SHARE_CREATED_NOTICE_ID } from "@/features/collaboration/share/model/shareLinkMeta";
import { PreviewRefusal, refuseInSandbox } from "@/features/shotlist/data/writeGuard";
import { supabase } from "@/lib/backend/supabase";
import { writeErrorCopy } from "@/lib/backend/writeErrorCopy";

import { PEOPLE_SHARE_COLUMNS, peopleShareUrl, type PeopleShare, type PeopleShareScope } from "../model/peopleShare";

export const peopleSharesKey = (projectId: string) => ["people-shares", projectId] as const;

const SANDBOX_ACTION = "Sharing people";
export const FIRST_COPY_FAILED_TEXT = "Share link created, but its contact sheet could not be taken yet. Update the link to try again.";

// A refusal inside the sandbox has already said so.
const showError = (error: Error) => {
  if (!(error instanceof PreviewRefusal)) toast.error(writeErrorCopy(error));
};

function failed(error: { message: string } | null): void {
  if (error) throw new Error(error.message);
}

async function listPeopleShares(projectId: string): Promise<PeopleShare[]> {
  const { data, error } = await supabase
    .from("people_shares")
    .select(PEOPLE_SHARE_COLUMNS)
    .eq("project_id", projectId)
    .order("created_at", { ascending: false });
  failed(error);
  return (data ?? []) as PeopleShare[];
}

async function takePeopleCopy(token: string, log?: boolean): Promise<void> {
  const { error } = await supabase.rpc("refresh_people_share", log === undefined ? { p_token: token } : { p_token: token, p_log: log });
  failed(error);
}

export function usePeopleShares(projectId: string | null) {
  const queryClient = useQueryClient();
  const isSandbox = useIsPresetSandbox();
  const key = peopleSharesKey(projectId ?? "");
  const query = useQuery({
    queryKey: key,
    enabled: Boolean(projectId) && !isSandbox,
    queryFn: () => listPeopleShares(projectId as string),
  });
  const invalidate = () => queryClient.invalidateQueries({ queryKey: key });

  const createShare = useMutation({
    mutationFn: async ({ label, filter_include }: { label?: string | null; filter_include?: PeopleShareScope }) => {
      refuseInSandbox(isSandbox, SANDBOX_ACTION);
      if (!projectId) throw new Error("Missing project id");
      const { data, error } = await supabase
        .from("people_shares")
        .insert({ project_id: projectId, label: label?.trim() || null, filter_include: filter_include ?? "all" })
        .select(PEOPLE_SHARE_COLUMNS)
        .single();
      failed(error);
      const row = data as PeopleShare;
      // The link exists either way; a copy that could not be taken now is taken by its next update.
      const copied = await takePeopleCopy(row.token, false).then(
        () => true,
        () => false,
      );
      return { ...row, copied };
    },
    onSuccess: async (row) => {
      await invalidate();
      void logShareEvent({
        projectId: row.project_id,
        targetType: "people",
        targetId: row.id,
        action: "created",
        detail: { label: row.label ?? "" },
      });
      if (row.copied) toast.success("Share link created", { id: SHARE_CREATED_NOTICE_ID });
      else toast.warning(FIRST_COPY_FAILED_TEXT);
    },
    onError: showError,
  });

  const refreshShare = useMutation({
    mutationFn: async (token: string) => {
      refuseInSandbox(isSandbox, SANDBOX_ACTION);
      await takePeopleCopy(token);
    },
    onSuccess: async () => {
      await invalidate();
      toast.success("Share link updated");
    },
    onError: showError,
  });

  const toggleShare = useMutation({
    mutationFn: async ({ id, isActive }: { id: string; isActive: boolean }) => {
      refuseInSandbox(isSandbox, SANDBOX_ACTION);
      const { error } = await supabase.from("people_shares").update({ is_active: isActive }).eq("id", id);
      failed(error);
    },
    onSuccess: async (_done, { id, isActive }) => {
      await invalidate();
      if (!isActive && projectId) void logShareEvent({ projectId, targetType: "people", targetId: id, action: "revoked" });
      toast.success(isActive ? "Share link updated" : "Share link revoked");
    },
    onError: showError,
  });

  // The quick link: the newest active link, else a new one for everybody. Two quick uses share
  // one creation, so they copy the same address. It stays the same function between renders, as
  // the top bar sets its actions again whenever one changes.
  const create = useRef(createShare.mutateAsync);
  useEffect(() => {
    create.current = createShare.mutateAsync;
  });
  const creating = useRef<Promise<string> | null>(null);
  const getShareLinkUrl = useCallback(async (): Promise<string> => {
    const shares = projectId
      ? await queryClient.fetchQuery({ queryKey: peopleSharesKey(projectId), queryFn: () => listPeopleShares(projectId) })
      : [];
    const active = shares.find((share) => share.is_active);
    if (active) return peopleShareUrl(active.token);
    creating.current ??= create
      .current({ label: null, filter_include: "all" })
      .then((row) => peopleShareUrl(row.token))
      .finally(() => {
        creating.current = null;
      });
    return creating.current;
  }, [projectId, queryClient]);

  return { shares: query.data ?? [], isLoading: query.isLoading, createShare, refreshShare, toggleShare, getShareLinkUrl };
}
