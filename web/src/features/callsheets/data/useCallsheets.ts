// A project's call sheets, newest first (kept for offline reading), with creating, editing,
// deleting them and changing their planning record.
import { useMutation, useQuery, useQueryClient } from "@tanstack/react-query";
import { useMemo } from "react";
import { toast } from "sonner";

import { useIsPresetSandbox } from "@/components/frame/PresetSandboxContext";
import { refetchOnMountAlways } from "@/features/schedule/data/dayWrites";
import { PreviewRefusal, refuseInSandbox } from "@/features/shotlist/data/writeGuard";
import { pickAllowedFields } from "@/lib/backend/pickAllowedFields";
import { logProjectActivity } from "@/lib/backend/projectActivity";
import { supabase } from "@/lib/backend/supabase";
import { WRITE_ERROR_PERMISSION } from "@/lib/backend/writeErrorCopy";
import { useCacheQueryData, useOfflineFallback } from "@/lib/offline/useOfflineFallback";
import { useRealtimeRoom } from "@/lib/realtime/useRealtimeRoom";
import { patchNotesMeta, type CallsheetMeta } from "../model/callsheetMeta";
import { CALLSHEET_WRITABLE_KEYS, type Callsheet, type CallsheetInput } from "../model/callsheetRecord";
import { layoutForNewCallsheet } from "../model/layout";
import { writeCallsheetMeta } from "./callsheetWrites";
import { callsheetsKey } from "./queryKeys";

const NOTICE = { position: "bottom-right", duration: 2000 } as const;
const INSERT_KEYS = CALLSHEET_WRITABLE_KEYS.filter((key) => key !== "status");

function reportError(error: Error): void {
  if (!(error instanceof PreviewRefusal)) toast.error(error.message);
}

async function newestLayout(projectId: string): Promise<unknown> {
  const { data, error } = await supabase
    .from("callsheets")
    .select("layout")
    .eq("project_id", projectId)
    .order("created_at", { ascending: false })
    .limit(1);
  if (error) throw error;
  return (data?.[0] as { layout?: unknown } | undefined)?.layout ?? null;
}

export function useCallsheets(projectId: string | null) {
  const client = useQueryClient();
  const isSandbox = useIsPresetSandbox();
  const project = projectId ?? "";
  const key = callsheetsKey(project);
  const enabled = !!projectId && !isSandbox;
  const query = useQuery({
    queryKey: key,
    enabled,
    queryFn: async () => {
      const { data, error } = await supabase
        .from("callsheets")
        .select("*")
        .eq("project_id", project)
        .order("created_at", { ascending: false });
      if (error) throw error;
      return (data ?? []) as Callsheet[];
    },
    staleTime: 5 * 60_000,
    gcTime: 30 * 60_000,
    ...refetchOnMountAlways,
  });
  useCacheQueryData(key, query.data, enabled && query.isSuccess);
  const fallback = useOfflineFallback<Callsheet[]>(key, query.isError, "callsheets");
  useRealtimeRoom("callsheets", [key], enabled ? `project_id=eq.${project}` : null);

  // Patches one cached row at once; the returned function puts the list back.
  const patchCached = async (id: string, updates: Partial<Callsheet>) => {
    await client.cancelQueries({ queryKey: key });
    const kept = client.getQueryData<Callsheet[]>(key);
    client.setQueryData<Callsheet[]>(key, (rows) =>
      rows?.map((row) => (row.id === id ? { ...row, ...updates, updated_at: new Date().toISOString() } : row)),
    );
    return () => client.setQueryData(key, kept);
  };
  const replaceCached = (row: Callsheet) =>
    client.setQueryData<Callsheet[]>(key, (rows) => rows?.map((each) => (each.id === row.id ? row : each)));

  const createCallsheet = useMutation({
    mutationFn: async (input: CallsheetInput): Promise<Callsheet | null> => {
      refuseInSandbox(isSandbox, "Creating callsheets");
      const { data: session } = await supabase.auth.getSession();
      if (!session.session) throw new Error("Not authenticated");
      const layout = layoutForNewCallsheet(await newestLayout(project));
      const row = pickAllowedFields({ ...input, ...(layout ? { layout } : {}) }, { label: "callsheets.insert", allowedKeys: INSERT_KEYS });
      const { data, error } = await supabase
        .from("callsheets")
        .insert({ ...row, project_id: project })
        .select("*")
        .single();
      if (error) throw error;
      return data as Callsheet;
    },
    onSuccess: (row) => {
      if (!row) return;
      void client.invalidateQueries({ queryKey: key });
      toast.info("Callsheet created", NOTICE);
    },
    onError: reportError,
  });

  const updateCallsheet = useMutation({
    mutationFn: async ({ id, updates }: { id: string; updates: CallsheetInput }): Promise<Callsheet | null> => {
      refuseInSandbox(isSandbox, "Editing callsheets");
      const restore = await patchCached(id, updates);
      const { data, error } = await supabase
        .from("callsheets")
        .update(pickAllowedFields(updates, { label: "callsheets.update", allowedKeys: CALLSHEET_WRITABLE_KEYS }))
        .eq("id", id)
        .select("*")
        .single();
      if (error) {
        restore();
        throw error;
      }
      replaceCached(data as Callsheet);
      return data as Callsheet;
    },
    onError: reportError,
  });

  // The planning record: shown at once, then written over the row as it stands on the server.
  const updateMeta = useMutation({
    mutationFn: async ({ id, patch }: { id: string; patch: Partial<CallsheetMeta> }): Promise<Callsheet | null> => {
      refuseInSandbox(isSandbox, "Editing callsheets");
      const cached = client.getQueryData<Callsheet[]>(key)?.find((row) => row.id === id);
      const restore = await patchCached(id, { notes: patchNotesMeta(cached?.notes, patch) });
      try {
        const row = await writeCallsheetMeta(id, patch);
        replaceCached(row);
        return row;
      } catch (error) {
        restore();
        throw error;
      }
    },
    onError: reportError,
  });

  const deleteCallsheet = useMutation({
    mutationFn: async (id: string): Promise<Callsheet | null> => {
      refuseInSandbox(isSandbox, "Deleting callsheets");
      const { data, error } = await supabase.from("callsheets").delete().eq("id", id).select("id, title");
      if (error) throw error;
      const row = (data ?? [])[0] as Callsheet | undefined;
      if (!row) throw new Error(WRITE_ERROR_PERMISSION);
      return row;
    },
    onSuccess: (row, id) => {
      void client.invalidateQueries({ queryKey: key });
      toast.info("Callsheet deleted", NOTICE);
      logProjectActivity({
        projectId: project,
        surface: "callsheet",
        action: "callsheet_deleted",
        targetType: "callsheet",
        targetId: id,
        targetLabel: row?.title ?? null,
      });
    },
    onError: reportError,
  });

  const callsheets = useMemo(() => query.data ?? fallback ?? [], [fallback, query.data]);
  return { callsheets, isLoading: enabled && query.isLoading, createCallsheet, updateCallsheet, updateMeta, deleteCallsheet };
}
