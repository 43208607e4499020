// Linking a cast member to a shot.
import { useMutation, useQueryClient } from "@tanstack/react-query";

import { supabase } from "@/lib/backend/supabase";

export const shotCastLinksKey = (projectId: string) => ["shot-cast-links", projectId] as const;

export function useShotCastLinks(projectId: string) {
  const client = useQueryClient();
  const linkCast = useMutation({
    mutationFn: async ({ shotId, castId }: { shotId: string; castId: string }) => {
      const { error } = await supabase
        .from("shot_cast_links")
        .upsert({ project_id: projectId, shot_id: shotId, cast_id: castId }, { onConflict: "shot_id,cast_id", ignoreDuplicates: true });
      if (error) throw new Error(error.message);
    },
    onSettled: () => client.invalidateQueries({ queryKey: shotCastLinksKey(projectId) }),
  });
  return { linkCast };
}
