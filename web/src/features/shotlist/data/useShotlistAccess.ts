// Whether the signed-in user may edit this project's shot list: the backend's own answer, which
// counts the collaborator's permission for the shot-list page.
import { useQuery } from "@tanstack/react-query";

import { useIsPresetSandbox } from "@/components/frame/PresetSandboxContext";
import { supabase } from "@/lib/backend/supabase";

export const shotlistAccessKey = (projectId: string | null) => ["shotlist-page-level", projectId] as const;
export const SHOTLIST_ACCESS_FRESH_MS = 60_000;

/** "edit", "view" or "none": the user's level on the project's shot list. */
export async function readShotlistAccess(projectId: string): Promise<string> {
  const { data, error } = await supabase.rpc("page_level", { p_project_id: projectId, p_page_key: "shotlist" });
  if (error) throw new Error(error.message);
  return data as string;
}

export function useShotlistAccess(projectId: string | null): { canEdit: boolean; isLoading: boolean } {
  const isSandbox = useIsPresetSandbox();
  const query = useQuery({
    queryKey: shotlistAccessKey(projectId),
    enabled: !!projectId && !isSandbox,
    staleTime: SHOTLIST_ACCESS_FRESH_MS,
    queryFn: () => readShotlistAccess(projectId as string),
  });
  return { canEdit: isSandbox || query.data === "edit", isLoading: !isSandbox && query.isLoading };
}
