// The project's documents a guest link can point into: every kind but uploaded files.
import { useQuery } from "@tanstack/react-query";

import { supabase } from "@/lib/backend/supabase";

export interface ShareableDocument {
  id: string;
  title: string;
  type: string;
}

export function useShareableDocuments(projectId: string, enabled: boolean) {
  const query = useQuery({
    queryKey: ["project-documents", projectId, "shareable"],
    enabled,
    queryFn: async () => {
      const { data, error } = await supabase
        .from("documents")
        .select("id, title, type")
        .eq("project_id", projectId)
        .eq("is_archived", false)
        .neq("type", "file")
        .order("title", { ascending: true });
      if (error) throw new Error(error.message);
      return (data ?? []) as ShareableDocument[];
    },
  });
  return { documents: query.data ?? [], isLoading: query.isLoading };
}
