// Where the signed-in user left the set view of a project: the day and the current shot. Saving
// replaces the cached row with the stored one; a failed save changes nothing and says nothing.
import { useMutation, useQuery, useQueryClient } from "@tanstack/react-query";

import { throwOn } from "@/features/schedule/data/dayWrites";
import { useAuth } from "@/lib/auth/AuthProvider";
import { supabase } from "@/lib/backend/supabase";
import { setViewPreferencesKey } from "./setViewKeys";

export interface SetViewPreferences {
  user_id: string;
  project_id: string;
  active_shoot_day_id: string | null;
  current_shot_id: string | null;
  updated_at: string;
}

export type PreferencePatch = Partial<Pick<SetViewPreferences, "active_shoot_day_id" | "current_shot_id">>;

const COLUMNS = "user_id, project_id, active_shoot_day_id, current_shot_id, updated_at";
export const MISSING_IDS_TEXT = "Missing IDs";

export function useSetViewPreferences(projectId: string | null) {
  const client = useQueryClient();
  const userId = useAuth().user?.id ?? null;
  const key = setViewPreferencesKey(projectId ?? "", userId ?? "");
  const query = useQuery({
    queryKey: key,
    enabled: !!projectId && !!userId,
    queryFn: async (): Promise<SetViewPreferences | null> => {
      const { data, error } = await supabase
        .from("set_view_preferences")
        .select(COLUMNS)
        .eq("user_id", userId as string)
        .eq("project_id", projectId as string)
        .maybeSingle();
      throwOn(error);
      return (data as SetViewPreferences | null) ?? null;
    },
  });

  const save = useMutation({
    mutationFn: async (patch: PreferencePatch): Promise<SetViewPreferences> => {
      if (!projectId || !userId) throw new Error(MISSING_IDS_TEXT);
      const { data, error } = await supabase
        .from("set_view_preferences")
        .upsert(
          { user_id: userId, project_id: projectId, ...patch, updated_at: new Date().toISOString() },
          { onConflict: "user_id,project_id" },
        )
        .select(COLUMNS)
        .single();
      throwOn(error);
      return data as SetViewPreferences;
    },
    // The new place shows at once, so the view does not jump back while the save runs.
    onMutate: async (patch) => {
      await client.cancelQueries({ queryKey: key });
      const previous = client.getQueryData<SetViewPreferences | null>(key);
      if (previous) client.setQueryData<SetViewPreferences>(key, { ...previous, ...patch });
      return { previous };
    },
    onSuccess: (row) => client.setQueryData(key, row),
    onError: (error, _patch, context) => {
      if (context?.previous !== undefined) client.setQueryData(key, context.previous);
      console.warn("[SetView] preferences not saved:", error.message);
    },
  });

  return { preferences: query.data ?? null, isSettled: query.isSuccess || query.isError, save };
}
