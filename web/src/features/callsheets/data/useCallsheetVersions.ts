// A call sheet's published versions, newest first, and publishing the next one.
import { useMutation, useQuery, useQueryClient } from "@tanstack/react-query";
import { useMemo } from "react";
import { toast } from "sonner";

import { useIsPresetSandbox } from "@/components/frame/PresetSandboxContext";
import { refetchOnMountAlways } from "@/features/schedule/data/dayWrites";
import { supabase } from "@/lib/backend/supabase";
import type { CallsheetVersion } from "../model/callsheetRecord";
import type { CallsheetSnapshot } from "../model/snapshot";
import { publishCallsheetVersion } from "./callsheetWrites";
import { callsheetSharesKey, callsheetVersionsKey } from "./queryKeys";
import { reportError } from "./reportedErrors";

export const PUBLISH_PREVIEW_ONLY = "Publishing callsheets is preview-only inside the Preset Sandbox";

export interface PublishInput {
  callsheetId: string;
  snapshot: CallsheetSnapshot;
}

export function useCallsheetVersions(callsheetId: string | null) {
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

  const publishVersion = useMutation({
    mutationFn: async ({ callsheetId: id, snapshot }: PublishInput): Promise<CallsheetVersion | null> => {
      if (isSandbox) {
        toast.info(PUBLISH_PREVIEW_ONLY);
        return null;
      }
      return publishCallsheetVersion(id, snapshot);
    },
    onSuccess: (row, { callsheetId: id }) => {
      if (!row) return;
      void client.invalidateQueries({ queryKey: callsheetVersionsKey(id) });
      void client.invalidateQueries({ queryKey: ["callsheets"] });
      void client.invalidateQueries({ queryKey: callsheetSharesKey(id) });
      toast.success("Callsheet published", { position: "bottom-right", duration: 2000 });
    },
    onError: (error: Error) => reportError(error, "Could not publish the callsheet"),
  });

  const versions = useMemo(() => query.data ?? [], [query.data]);
  return { versions, latestVersion: versions[0] ?? null, isLoading: query.isLoading, publishVersion };
}
