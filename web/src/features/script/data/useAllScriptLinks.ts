// The dock links of a project's shots into its screenplay, in screenplay order.
import { useQuery } from "@tanstack/react-query";

import { supabase } from "@/lib/backend/supabase";
import { useRealtimeRoom } from "@/lib/realtime/useRealtimeRoom";
import type { ScriptLinkRow } from "../model/projectScript";
import { allScriptLinksKey } from "./scriptQueryKeys";

interface LinkRow extends Omit<ScriptLinkRow, "shot_number" | "shot_description"> {
  shots: { shot_number: string | null; description: string | null } | { shot_number: string | null; description: string | null }[] | null;
}

export function flattenScriptLink(row: LinkRow): ScriptLinkRow {
  const { shots, ...link } = row;
  const shot = Array.isArray(shots) ? (shots[0] ?? null) : shots;
  return { ...link, shot_number: shot?.shot_number ?? null, shot_description: shot?.description ?? null };
}

export function useAllScriptLinks(projectId: string | null | undefined) {
  const key = allScriptLinksKey(projectId);
  useRealtimeRoom(
    "shot_script_links",
    [key, ["script-links"], ["shot-script-links", projectId ?? ""]],
    projectId ? `project_id=eq.${projectId}` : null,
  );
  return useQuery({
    queryKey: key,
    staleTime: 10_000,
    refetchOnMount: "always",
    enabled: Boolean(projectId),
    queryFn: async (): Promise<ScriptLinkRow[]> => {
      const { data, error } = await supabase
        .from("shot_script_links")
        .select("id, shot_id, start_char, end_char, beat_label, link_type, created_at, shots(shot_number, description)")
        .eq("project_id", projectId as string)
        .eq("link_type", "dock")
        .order("start_char", { ascending: true, nullsFirst: false })
        .order("created_at", { ascending: true });
      if (error) throw error;
      return ((data ?? []) as unknown as LinkRow[]).map(flattenScriptLink);
    },
  });
}
