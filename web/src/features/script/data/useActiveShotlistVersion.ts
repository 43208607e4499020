// The id of the project's active shot-list version, where shots made from the script go.
import { useQuery } from "@tanstack/react-query";

import { supabase } from "@/lib/backend/supabase";

export function useActiveShotlistVersionId(projectId: string | null, enabled: boolean): string | null {
  const query = useQuery({
    queryKey: ["shotlist-version", projectId],
    enabled: enabled && !!projectId,
    staleTime: 60_000,
    queryFn: async () => {
      const { data, error } = await supabase
        .from("shotlist_versions")
        .select("id")
        .eq("project_id", projectId as string)
        .eq("is_active", true)
        .limit(1)
        .maybeSingle();
      if (error) throw new Error(error.message);
      return (data as { id: string } | null)?.id ?? null;
    },
  });
  return query.data ?? null;
}
