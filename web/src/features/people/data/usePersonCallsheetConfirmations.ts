// Per cast and crew member: how many of the call sheets sent to them they have confirmed.
import { useQuery } from "@tanstack/react-query";
import { useMemo } from "react";

import { supabase } from "@/lib/backend/supabase";
import { confirmationRowOf, type ConfirmationRow } from "../model/confirmations";

const REFRESH_MS = 30_000;

export function usePersonCallsheetConfirmations(projectId: string | null) {
  const query = useQuery({
    queryKey: ["person-callsheet-confirmations", projectId ?? ""],
    enabled: !!projectId,
    staleTime: REFRESH_MS,
    refetchInterval: REFRESH_MS,
    queryFn: async (): Promise<ConfirmationRow[]> => {
      const { data, error } = await supabase.rpc("get_person_callsheet_confirmations", { p_project_id: projectId });
      if (error) throw error;
      return ((data ?? []) as Record<string, unknown>[]).map(confirmationRowOf);
    },
  });
  return useMemo(() => new Map((query.data ?? []).map((row) => [`${row.kind}:${row.person_id}`, row])), [query.data]);
}
