// The signed-in user's people-page view of one project (tab, sort, filters), applied at once and
// saved a moment after the last change, and when the page is left.
import { useQuery } from "@tanstack/react-query";
import { useCallback, useEffect, useRef, useState } from "react";

import { useAuth } from "@/lib/auth/AuthProvider";
import { supabase } from "@/lib/backend/supabase";
import { DEFAULT_VIEW_PREFS, readViewPrefs, withViewPrefs, type PeopleViewPrefs } from "../model/viewPrefs";

const SAVE_DELAY_MS = 250;

async function readSettings(userId: string): Promise<unknown> {
  const { data, error } = await supabase.from("user_settings").select("shotlist_toolbar_config").eq("user_id", userId).maybeSingle();
  if (error) throw error;
  return (data as { shotlist_toolbar_config?: unknown } | null)?.shotlist_toolbar_config ?? null;
}

// The object is read again just before writing so that other pages' keys in it survive.
async function savePrefs(userId: string, projectId: string, prefs: PeopleViewPrefs): Promise<void> {
  const settings = await readSettings(userId);
  const { error } = await supabase
    .from("user_settings")
    .upsert({ user_id: userId, shotlist_toolbar_config: withViewPrefs(settings, projectId, prefs) }, { onConflict: "user_id" });
  if (error) throw error;
}

export function usePeopleViewPrefs(projectId: string | null) {
  const userId = useAuth().user?.id ?? null;
  const stored = useQuery({
    queryKey: ["people-view-prefs", userId ?? "", projectId ?? ""],
    enabled: !!userId && !!projectId,
    staleTime: Infinity,
    queryFn: async () => readViewPrefs(await readSettings(userId as string), projectId as string),
  });
  const [local, setLocal] = useState<PeopleViewPrefs | null>(null);
  const pending = useRef<{ prefs: PeopleViewPrefs; timer: ReturnType<typeof setTimeout> } | null>(null);

  const flush = useCallback(() => {
    const waiting = pending.current;
    if (!waiting || !userId || !projectId) return;
    clearTimeout(waiting.timer);
    pending.current = null;
    savePrefs(userId, projectId, waiting.prefs).catch((error: unknown) => console.error("[peopleViewPrefs] save failed:", error));
  }, [projectId, userId]);
  useEffect(() => flush, [flush]);

  const loaded = !userId || !projectId || stored.isFetched;
  const prefs = local ?? stored.data ?? DEFAULT_VIEW_PREFS;
  const update = useCallback(
    (changes: Partial<PeopleViewPrefs>) => {
      const next = { ...(pending.current?.prefs ?? local ?? stored.data ?? DEFAULT_VIEW_PREFS), ...changes };
      setLocal(next);
      if (pending.current) clearTimeout(pending.current.timer);
      pending.current = { prefs: next, timer: setTimeout(flush, SAVE_DELAY_MS) };
    },
    [flush, local, stored.data],
  );
  return { prefs, loaded, update };
}
