// A call sheet's published versions, newest first, and publishing the next one.
import { useMutation, useQuery, useQueryClient } from "@tanstack/react-query";
import { useMemo } from "react";

import { useIsPresetSandbox } from "@/components/frame/PresetSandboxContext";
import { refetchOnMountAlways } from "@/features/schedule/data/dayWrites";
import { refuseInSandbox } from "@/features/shotlist/data/writeGuard";
import { supabase } from "@/lib/backend/supabase";
import type { CallsheetVersion } from "../model/callsheetRecord";
import type { CallsheetSnapshot } from "../model/snapshot";
import { publishCallsheetVersion } from "./callsheetWrites";
import { callsheetsKey, callsheetVersionsKey } from "./queryKeys";

export function useCallsheetVersions(callsheetId: string | null, projectId: string | null) {
  const client = useQueryClient();
  const isSandbox = useIsPresetSandbox();
  const key = callsheetVersionsKey(callsheetId ?? "");
  const query = useQuery({
    queryKey: key,
    enabled: !!callsheetId && !isSandbox,
    queryFn: async () => {
      const { data, error } = await supabase
        .from("callsheet_versions")
        .select("*")
        .eq("callsheet_id", callsheetId as string)
        .order("version_number", { ascending: false });
      if (error) throw error;
      return (data ?? []) as CallsheetVersion[];
    },
    ...refetchOnMountAlways,
  });

  const publish = useMutation({
    mutationFn: async (snapshot: CallsheetSnapshot): Promise<CallsheetVersion> => {
      refuseInSandbox(isSandbox, "Publishing callsheets");
      return publishCallsheetVersion(callsheetId as string, snapshot);
    },
    onSuccess: () => {
      void client.invalidateQueries({ queryKey: key });
      if (projectId) void client.invalidateQueries({ queryKey: callsheetsKey(projectId) });
    },
  });

  const versions = useMemo(() => query.data ?? [], [query.data]);
  return { versions, latestVersion: versions[0] ?? null, isLoading: query.isLoading, publish };
}
