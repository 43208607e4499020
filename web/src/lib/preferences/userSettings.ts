// The user's settings row: read through the query cache, written optimistically. Every read
// rewrites the appearance caches the shell page paints from.
import { useMutation, useQuery, useQueryClient } from "@tanstack/react-query";

import { setDensityCache, setReducedMotionCache } from "../appearance/appearanceCache";
import { useAuth } from "../auth/AuthProvider";
import { supabase } from "../backend/supabase";
import { toast } from "../toast/toastStore";

export interface UserSettings {
  user_id: string;
  theme: "light" | "dark" | "system";
  theme_variant: "warm" | "cold";
  compact_density: boolean;
  reduced_motion: boolean;
  shotlist_toolbar_config: Record<string, unknown>;
  updated_at: string;
}

// The row's own columns. The shared preference object is never written whole: a stale copy would
// drop keys other pages wrote meanwhile, so it changes only through mergeUserPreferences.
export type UserSettingsPatch = Partial<Omit<UserSettings, "user_id" | "shotlist_toolbar_config" | "updated_at">>;

export function userSettingsKey(userId: string | undefined) {
  return ["user_settings", userId] as const;
}

function reconcileCaches(row: UserSettings | null): void {
  if (row) setDensityCache(row.compact_density === true);
  setReducedMotionCache(row?.reduced_motion === true);
}

export async function fetchUserSettings(userId: string): Promise<UserSettings | null> {
  const { data, error } = await supabase.from("user_settings").select("*").eq("user_id", userId).maybeSingle();
  if (error) throw error;
  return (data as UserSettings | null) ?? null;
}

// Merges a JSON merge patch (objects merge, null removes) into the stored preference object on the
// server and returns the merged object, so members other pages wrote meanwhile are kept.
export async function mergeUserPreferences(patch: Record<string, unknown>): Promise<Record<string, unknown>> {
  const { data, error } = await supabase.rpc("merge_user_preferences", { p_patch: patch });
  if (error) throw error;
  return (data as Record<string, unknown> | null) ?? {};
}

export function useUserSettings() {
  const { user } = useAuth();
  const userId = user?.id;
  const queryClient = useQueryClient();
  const key = userSettingsKey(userId);

  const query = useQuery({
    queryKey: key,
    enabled: userId !== undefined,
    queryFn: async () => {
      const row = await fetchUserSettings(userId as string);
      reconcileCaches(row);
      return row;
    },
  });

  const mutation = useMutation({
    mutationFn: async (patch: UserSettingsPatch) => {
      if (!userId) throw new Error("Not signed in");
      // The row's owner is always the session's user, whatever the patch holds.
      const { error } = await supabase.from("user_settings").upsert({ ...patch, user_id: userId }, { onConflict: "user_id" });
      if (error) throw error;
    },
    onMutate: async (patch) => {
      await queryClient.cancelQueries({ queryKey: key });
      const previous = queryClient.getQueryData<UserSettings | null>(key) ?? null;
      queryClient.setQueryData<UserSettings | null>(key, previous ? { ...previous, ...patch } : null);
      if (patch.compact_density !== undefined) setDensityCache(patch.compact_density);
      if (patch.reduced_motion !== undefined) setReducedMotionCache(patch.reduced_motion);
      return { previous };
    },
    onError: (_error, _patch, context) => {
      const previous = context?.previous ?? null;
      queryClient.setQueryData(key, previous);
      setReducedMotionCache(previous?.reduced_motion === true);
      toast({ title: "Failed to save settings", variant: "destructive" });
    },
    onSuccess: () => {
      toast({ title: "Settings saved" });
    },
    onSettled: () => queryClient.invalidateQueries({ queryKey: key }),
  });

  return {
    settings: query.data ?? null,
    isLoading: query.isLoading,
    update: (patch: UserSettingsPatch) => mutation.mutate(patch),
  };
}
