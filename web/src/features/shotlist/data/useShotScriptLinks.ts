// Every script link of the project's shots, of any type; rows use them to jump to the script.
import { useQuery } from "@tanstack/react-query";
import { useCallback, useMemo } from "react";

import { supabase } from "@/lib/backend/supabase";
import { useRealtimeRoom } from "@/lib/realtime/useRealtimeRoom";
import { groupBy } from "@/lib/util/groupBy";
import { failOn } from "./shotlistRows";

export interface ShotScriptLink {
  id: string;
  project_id: string;
  shot_id: string;
  script_block_id: string | null;
  start_char: number | null;
  end_char: number | null;
  beat_label: string | null;
  link_type: string;
  script_id: string | null;
  script_scene_id: string | null;
  created_at: string;
}

export function useShotScriptLinks(projectId: string | null) {
  const key = ["shot-script-links", projectId] as const;
  const query = useQuery({
    queryKey: key,
    enabled: !!projectId,
    refetchOnMount: "always",
    queryFn: async () => {
      const { data, error } = await supabase
        .from("shot_script_links")
        .select("*")
        .eq("project_id", projectId as string)
        .order("created_at");
      failOn(error);
      return (data ?? []) as ShotScriptLink[];
    },
  });
  useRealtimeRoom("shot_script_links", [key], projectId ? `project_id=eq.${projectId}` : null);
  const links = useMemo(() => query.data ?? [], [query.data]);
  // Each shot row asks for its own links: looked up by shot, not found by walking every link.
  const byShot = useMemo(() => groupBy(links, (link) => link.shot_id), [links]);
  const getLinksForShot = useCallback((shotId: string) => byShot.get(shotId) ?? [], [byShot]);
  return { links, isLoading: query.isLoading, getLinksForShot };
}
