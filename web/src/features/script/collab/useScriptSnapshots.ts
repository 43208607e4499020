// A script's kept versions: the list, and keeping, renaming, deleting and restoring them.
import { useQuery, useQueryClient } from "@tanstack/react-query";
import { useCallback } from "react";

import { supabase } from "@/lib/backend/supabase";
import { SNAPSHOT_COLUMNS, type ScriptSnapshot } from "../model/scriptSnapshot";

export const SNAPSHOT_LIST_LIMIT = 200;

export function scriptSnapshotsKey(scriptId: string | null | undefined) {
  return ["script-snapshots", scriptId ?? null] as const;
}

async function listSnapshots(scriptId: string): Promise<ScriptSnapshot[]> {
  const { data, error } = await supabase
    .from("script_snapshots")
    .select(SNAPSHOT_COLUMNS)
    .eq("script_id", scriptId)
    .order("created_at", { ascending: false })
    .limit(SNAPSHOT_LIST_LIMIT);
  if (error) throw new Error(error.message);
  return (data ?? []) as ScriptSnapshot[];
}

const failed = (error: { message?: string } | null) => {
  if (error) throw new Error(error.message ?? "");
};

export function useScriptSnapshots(scriptId: string | null | undefined) {
  const queryClient = useQueryClient();
  const query = useQuery({
    queryKey: scriptSnapshotsKey(scriptId),
    enabled: Boolean(scriptId),
    queryFn: () => listSnapshots(scriptId as string),
  });
  const refresh = useCallback(() => queryClient.invalidateQueries({ queryKey: scriptSnapshotsKey(scriptId) }), [queryClient, scriptId]);

  const takeSnapshot = useCallback(
    async (name: string, origin: "manual" | "auto") => {
      if (!scriptId) throw new Error("No script to snapshot yet");
      failed((await supabase.rpc("take_script_snapshot", { p_script_id: scriptId, p_name: name, p_origin: origin })).error);
      await refresh();
    },
    [scriptId, refresh],
  );
  const rename = useCallback(
    async (id: string, name: string) => {
      failed((await supabase.from("script_snapshots").update({ name }).eq("id", id)).error);
      await refresh();
    },
    [refresh],
  );
  // The row leaves the list at once; a failed delete brings it back with the next read.
  const remove = useCallback(
    async (id: string) => {
      queryClient.setQueryData<ScriptSnapshot[]>(scriptSnapshotsKey(scriptId), (rows) => rows?.filter((row) => row.id !== id));
      try {
        failed((await supabase.from("script_snapshots").delete().eq("id", id)).error);
      } finally {
        await refresh();
      }
    },
    [queryClient, scriptId, refresh],
  );
  const restore = useCallback(
    async (id: string): Promise<string> => {
      const { data, error } = await supabase.rpc("restore_script_snapshot", { p_snapshot_id: id });
      failed(error);
      await refresh();
      return typeof data === "string" ? data : "";
    },
    [refresh],
  );

  return { snapshots: query.data ?? [], isLoading: query.isLoading, takeSnapshot, rename, remove, restore };
}
