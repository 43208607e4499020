// The project's links between shots and cast members, and linking and unlinking one.
import { useMutation, useQuery, useQueryClient } from "@tanstack/react-query";
import { useCallback, useMemo } from "react";

import { supabase } from "@/lib/backend/supabase";
import { useRealtimeRoom } from "@/lib/realtime/useRealtimeRoom";
import { groupBy } from "@/lib/util/groupBy";

const UNIQUE_VIOLATION = "23505";

export interface ShotCastLink {
  id: string;
  project_id: string;
  shot_id: string;
  cast_id: string;
}

export const shotCastLinksKey = (projectId: string) => ["shot-cast-links", projectId] as const;

export function useShotCastLinks(projectId: string) {
  const client = useQueryClient();
  const key = shotCastLinksKey(projectId);
  const query = useQuery({
    queryKey: key,
    enabled: projectId !== "",
    queryFn: async () => {
      const { data, error } = await supabase.from("shot_cast_links").select("id, project_id, shot_id, cast_id").eq("project_id", projectId);
      if (error) throw new Error(error.message);
      return (data ?? []) as ShotCastLink[];
    },
  });
  useRealtimeRoom("shot_cast_links", [key], projectId ? `project_id=eq.${projectId}` : null);
  const links = useMemo(() => query.data ?? [], [query.data]);
  // Each shot row asks for its own links: looked up by shot, not found by walking every link.
  const byShot = useMemo(() => groupBy(links, (link) => link.shot_id), [links]);
  const getLinksForShot = useCallback((shotId: string) => byShot.get(shotId) ?? [], [byShot]);
  const linkCast = useMutation({
    mutationFn: async ({ shotId, castId }: { shotId: string; castId: string }) => {
      const { error } = await supabase.from("shot_cast_links").insert({ project_id: projectId, shot_id: shotId, cast_id: castId });
      // Linked already: the link is there, which is what was asked for.
      if (error && error.code !== UNIQUE_VIOLATION) throw new Error(error.message);
    },
    onSuccess: () => client.invalidateQueries({ queryKey: key }),
  });
  const unlinkCast = useMutation({
    mutationFn: async ({ shotId, castId }: { shotId: string; castId: string }) => {
      const { error } = await supabase.from("shot_cast_links").delete().eq("shot_id", shotId).eq("cast_id", castId);
      if (error) throw new Error(error.message);
    },
    onSuccess: () => client.invalidateQueries({ queryKey: key }),
  });
  return { links, getLinksForShot, linkCast, unlinkCast };
}
