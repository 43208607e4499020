// A project's public links of one page, kept in that page's own link table: listing, making
// (with the first copy of what a link shows), refreshing and revoking them, each reported with a
// notice; and the top bar's quick link. Each page says which table, which copy and which texts.
import { useMutation, useQuery, useQueryClient } from "@tanstack/react-query";
import { useCallback, useEffect, useRef } from "react";
import { toast } from "sonner";

import { useIsPresetSandbox } from "@/components/frame/PresetSandboxContext";
import { PreviewRefusal, refuseInSandbox } from "@/features/shotlist/data/writeGuard";
import { supabase } from "@/lib/backend/supabase";

import { SHARE_CREATED_NOTICE_ID } from "../model/shareLinkMeta";
import { logShareEvent, type ShareTargetType } from "./logShareEvent";

export interface ProjectShareRow {
  id: string;
  project_id: string;
  label: string | null;
  token: string;
  is_active: boolean;
}

/** A page's link table; a module constant, so the quick link stays the same function. */
export interface ProjectShareTable<NewLink> {
  queryKey: (projectId: string) => readonly unknown[];
  table: string;
  columns: string;
  /** The database function that takes a link's copy of what it shows. */
  copyFunction: string;
  targetType: ShareTargetType;
  sandboxAction: string;
  shareUrl: (token: string) => string;
  /** A new link's columns, besides its project. */
  newRow: (link: NewLink) => Record<string, unknown>;
  /** What the quick link makes when the project has no active link. */
  quickLink: NewLink;
  errorText: (error: Error) => string;
  /** Said instead of the created notice when the first copy failed; without it the next update takes the copy unannounced. */
  firstCopyFailedText?: string;
  revokedText: string;
}

function failed(error: { message: string } | null): void {
  if (error) throw new Error(error.message);
}

async function listShares<Row>(table: Pick<ProjectShareTable<never>, "table" | "columns">, projectId: string): Promise<Row[]> {
  const { data, error } = await supabase
    .from(table.table)
    .select(table.columns)
    .eq("project_id", projectId)
    .order("created_at", { ascending: false });
  failed(error);
  return (data ?? []) as Row[];
}

async function takeCopy(table: Pick<ProjectShareTable<never>, "copyFunction">, token: string, log?: boolean): Promise<void> {
  const { error } = await supabase.rpc(table.copyFunction, log === undefined ? { p_token: token } : { p_token: token, p_log: log });
  failed(error);
}

export function useProjectShareLinks<Row extends ProjectShareRow, NewLink>(table: ProjectShareTable<NewLink>, projectId: string | null) {
  const queryClient = useQueryClient();
  const isSandbox = useIsPresetSandbox();
  const key = table.queryKey(projectId ?? "");
  const query = useQuery({
    queryKey: key,
    enabled: Boolean(projectId) && !isSandbox,
    queryFn: () => listShares<Row>(table, projectId as string),
  });
  const invalidate = () => queryClient.invalidateQueries({ queryKey: key });
  // A refusal inside the sandbox has already said so.
  const showError = (error: Error) => {
    if (!(error instanceof PreviewRefusal)) toast.error(table.errorText(error));
  };

  const createShare = useMutation({
    mutationFn: async (link: NewLink) => {
      refuseInSandbox(isSandbox, table.sandboxAction);
      if (!projectId) throw new Error("Missing project id");
      const { data, error } = await supabase
        .from(table.table)
        .insert({ project_id: projectId, ...table.newRow(link) })
        .select(table.columns)
        .single();
      failed(error);
      const row = data as unknown as Row;
      // The link exists either way; a copy that could not be taken now is taken by its next update.
      const copied = await takeCopy(table, row.token, false).then(
        () => true,
        () => false,
      );
      return { ...row, copied };
    },
    onSuccess: async (row) => {
      await invalidate();
      void logShareEvent({
        projectId: row.project_id,
        targetType: table.targetType,
        targetId: row.id,
        action: "created",
        detail: { label: row.label ?? "" },
      });
      if (row.copied || table.firstCopyFailedText === undefined) toast.success("Share link created", { id: SHARE_CREATED_NOTICE_ID });
      else toast.warning(table.firstCopyFailedText);
    },
    onError: showError,
  });

  const refreshShare = useMutation({
    mutationFn: async (token: string) => {
      refuseInSandbox(isSandbox, table.sandboxAction);
      await takeCopy(table, token);
    },
    onSuccess: async () => {
      await invalidate();
      toast.success("Share link updated");
    },
    onError: showError,
  });

  const toggleShare = useMutation({
    mutationFn: async ({ id, isActive }: { id: string; isActive: boolean }) => {
      refuseInSandbox(isSandbox, table.sandboxAction);
      failed((await supabase.from(table.table).update({ is_active: isActive }).eq("id", id)).error);
    },
    onSuccess: async (_done, { id, isActive }) => {
      await invalidate();
      if (!isActive && projectId) void logShareEvent({ projectId, targetType: table.targetType, targetId: id, action: "revoked" });
      toast.success(isActive ? "Share link updated" : table.revokedText);
    },
    onError: showError,
  });

  // The quick link: the newest active link, else a new one. Two quick uses share one creation, so
  // they copy the same address; the function stays the same between renders, as the top bar sets
  // its actions again whenever one changes.
  const create = useRef(createShare.mutateAsync);
  useEffect(() => {
    create.current = createShare.mutateAsync;
  });
  const creating = useRef<Promise<string> | null>(null);
  const getShareLinkUrl = useCallback(async (): Promise<string> => {
    const shares = projectId
      ? await queryClient.fetchQuery({ queryKey: table.queryKey(projectId), queryFn: () => listShares<Row>(table, projectId) })
      : [];
    const active = shares.find((share) => share.is_active);
    if (active) return table.shareUrl(active.token);
    creating.current ??= create
      .current(table.quickLink)
      .then((row) => table.shareUrl(row.token))
      .finally(() => {
        creating.current = null;
      });
    return creating.current;
  }, [table, projectId, queryClient]);

  return { shares: query.data ?? [], isLoading: query.isLoading, createShare, refreshShare, toggleShare, getShareLinkUrl };
}

export type ProjectShareLinks<Row extends ProjectShareRow, NewLink> = ReturnType<typeof useProjectShareLinks<Row, NewLink>>;
