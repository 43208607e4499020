// The view (table, cards, board ...) a list page shows, remembered per user and page scope on
// the backend with a local mirror that the page skeletons read before data arrives.
import { useQuery, useQueryClient } from "@tanstack/react-query";
import { useCallback, useEffect, useRef, useState } from "react";

import { useAuth } from "../auth/AuthProvider";
import { supabase } from "../backend/supabase";
import { defaultViewOf, pageNameOf, resolveViewMode, viewModeMirrorKey } from "./viewModeResolution";

function readMirror(scopeKey: string): string | null {
  try {
    return window.localStorage.getItem(viewModeMirrorKey(scopeKey));
  } catch {
    return null;
  }
}

function writeMirror(scopeKey: string, view: string): void {
  try {
    window.localStorage.setItem(viewModeMirrorKey(scopeKey), view);
  } catch {
    // The on-screen choice stays; only the early placeholder may differ next time.
  }
}

export function usePersistedViewMode({ scopeKey, defaultValue }: { scopeKey: string; defaultValue: string }) {
  const { user } = useAuth();
  const userId = user?.id;
  const queryClient = useQueryClient();
  const page = pageNameOf(scopeKey);

  const settingsDefaults = useQuery({
    queryKey: ["user_default_views"],
    staleTime: 120_000,
    queryFn: async () => {
      if (!userId) return null;
      const { data } = await supabase.from("user_settings").select("shotlist_toolbar_config").eq("user_id", userId).maybeSingle();
      return (data as { shotlist_toolbar_config?: unknown } | null)?.shotlist_toolbar_config ?? null;
    },
  });
  const preset = useQuery({
    queryKey: ["project_preset", userId],
    enabled: userId !== undefined,
    staleTime: 60_000,
    queryFn: async () => {
      const { data } = await supabase
        .from("profiles")
        .select("project_preset")
        .eq("id", userId as string)
        .maybeSingle();
      return (data as { project_preset?: unknown } | null)?.project_preset ?? {};
    },
  });
  const storedView = useQuery({
    queryKey: ["user_view_preferences", scopeKey],
    staleTime: 60_000,
    queryFn: async () => {
      if (!userId) return null;
      const { data } = await supabase
        .from("user_view_preferences")
        .select("view_mode")
        .eq("user_id", userId)
        .eq("scope_key", scopeKey)
        .maybeSingle();
      return (data as { view_mode?: string } | null)?.view_mode ?? null;
    },
  });

  const resolved = resolveViewMode({
    stored: storedView.data,
    presetDefault: defaultViewOf(preset.data, page),
    mirror: readMirror(scopeKey),
    settingsDefault: defaultViewOf(settingsDefaults.data, page),
    defaultValue,
  });

  const [viewMode, setViewMode] = useState(resolved);
  // Moves to the resolved view once, when the stored view has loaded; later changes of the
  // resolved view leave the user's current choice alone.
  const settled = useRef(false);
  useEffect(() => {
    if (settled.current || storedView.isLoading) return;
    settled.current = true;
    setViewMode(resolved);
  }, [storedView.isLoading, resolved]);

  const save = useCallback(
    async (view: string) => {
      if (userId) {
        await Promise.resolve(
          supabase
            .from("user_view_preferences")
            .upsert(
              { user_id: userId, scope_key: scopeKey, view_mode: view, updated_at: new Date().toISOString() },
              { onConflict: "user_id,scope_key" },
            ),
        ).catch(() => undefined);
      }
      writeMirror(scopeKey, view);
      await queryClient.invalidateQueries({ queryKey: ["user_view_preferences", scopeKey] });
    },
    [userId, scopeKey, queryClient],
  );

  return {
    viewMode,
    setViewMode,
    setAndSave: (view: string) => {
      setViewMode(view);
      void save(view);
    },
    isDirty: viewMode !== resolved,
    saveView: () => void save(viewMode),
    discardView: () => setViewMode(resolved),
  };
}
