// Who was sent, opened and confirmed each of a project's call sheets, refreshed every 15 seconds.
import { useQuery } from "@tanstack/react-query";

import { supabase } from "@/lib/backend/supabase";

import { normalizeOverviewRow, type ConfirmationOverviewRow } from "../model/confirmationOverview";
import { callsheetConfirmationOverviewKey } from "./queryKeys";

const REFRESH_MS = 15_000;

export function useCallsheetConfirmationOverview(projectId: string | null) {
  return useQuery({
    queryKey: callsheetConfirmationOverviewKey(projectId ?? ""),
    enabled: !!projectId,
    refetchInterval: REFRESH_MS,
    queryFn: async (): Promise<ConfirmationOverviewRow[]> => {
      if (!projectId) return [];
      const { data, error } = await supabase.rpc("get_callsheet_confirmation_overview", { p_project_id: projectId });
      if (error) throw error;
      return ((data ?? []) as Record<string, unknown>[]).map(normalizeOverviewRow);
    },
  });
}
