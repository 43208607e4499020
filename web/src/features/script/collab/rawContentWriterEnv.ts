// The raw-text writer's world in the page: browser timers and events, the offline queue and the
// backend's script row.
import type { SupabaseClient } from "@supabase/supabase-js";

import { supabase } from "@/lib/backend/supabase";
import { currentOfflineUserId } from "@/lib/offline/currentUser";
import { enqueueScriptRawContent } from "@/lib/offline/offlineQueue";
import type { RawContentWriterEnv } from "./rawContentWriter";

export const SCRIPT_NOT_WRITABLE = "The script could not be saved: it no longer exists or you may not edit it";

export function browserWriterEnv(client: SupabaseClient = supabase): RawContentWriterEnv {
  return {
    setTimer: (run, ms) => setTimeout(run, ms),
    clearTimer: (handle) => clearTimeout(handle as ReturnType<typeof setTimeout>),
    now: () => new Date(),
    isOnline: () => navigator.onLine,
    isSignedIn: async () => (await currentOfflineUserId()) !== null,
    queueOffline: async (scriptId, text) => {
      await enqueueScriptRawContent(scriptId, text);
    },
    storeText: async (scriptId, text, updatedAt) => {
      const { data, error } = await client
        .from("scripts")
        .update({ raw_content: text, updated_at: updatedAt })
        .eq("id", scriptId)
        .select("id");
      if (error) throw new Error(error.message);
      // The row filter hides a script the user may not write; no row changed is no save.
      if (!data || data.length === 0) throw new Error(SCRIPT_NOT_WRITABLE);
    },
    snapshotAndClear: async (scriptId) => {
      const { error } = await client.rpc("snapshot_and_clear_script", { p_script_id: scriptId });
      if (error) throw new Error(error.message);
    },
    watchFlushMoments: (flush) => {
      const onVisibility = () => {
        if (document.visibilityState === "hidden") flush();
      };
      document.addEventListener("visibilitychange", onVisibility);
      window.addEventListener("beforeunload", flush);
      window.addEventListener("online", flush);
      return () => {
        document.removeEventListener("visibilitychange", onVisibility);
        window.removeEventListener("beforeunload", flush);
        window.removeEventListener("online", flush);
      };
    },
  };
}
