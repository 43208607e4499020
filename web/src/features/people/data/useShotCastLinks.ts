// Linking a cast member to a shot.
import { useMutation, useQueryClient } from "@tanstack/react-query";

import { supabase } from "@/lib/backend/supabase";

const UNIQUE_VIOLATION = "23505";

export const shotCastLinksKey = (projectId: string) => ["shot-cast-links", projectId] as const;

export function useShotCastLinks(projectId: string) {
  const client = useQueryClient();
  const linkCast = useMutation({
    mutationFn: async ({ shotId, castId }: { shotId: string; castId: string }) => {
      const { error } = await supabase.from("shot_cast_links").insert({ project_id: projectId, shot_id: shotId, cast_id: castId });
      // Linked already: the link is there, which is what was asked for.
      if (error && error.code !== UNIQUE_VIOLATION) throw new Error(error.message);
    },
    onSettled: () => client.invalidateQueries({ queryKey: shotCastLinksKey(projectId) }),
  });
  return { linkCast };
}
