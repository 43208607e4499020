// Stamps the signed-in user's last-seen time every five minutes while the page is visible.
import { useEffect } from "react";
import { supabase } from "../backend/supabase";

export const HEARTBEAT_PERIOD_MS = 300_000;

function failureText(message: string): string {
  return `[heartbeat] profiles.last_seen_at was not stamped: ${message}. Last seen, active_7d and any live active-user count read this column, so they will understate activity while this persists.`;
}

// Failures already logged during this page's life, so a persisting one is logged once.
const logged = new Set<string>();

export function useProfileHeartbeat(userId: string | null): void {
  useEffect(() => {
    if (!userId) return;
    let lastBeat = 0;
    const report = (message: string) => {
      if (logged.has(message)) return;
      logged.add(message);
      console.warn(failureText(message));
    };
    const beat = () => {
      if (document.visibilityState === "hidden") return;
      const now = Date.now();
      if (now - lastBeat < HEARTBEAT_PERIOD_MS) return;
      lastBeat = now;
      Promise.resolve(supabase.rpc("heartbeat"))
        .then(({ error }) => {
          if (error) report(error.message || "unknown error");
        })
        .catch((error: unknown) => report(error instanceof Error ? error.message : String(error)));
    };
    beat();
    const timer = setInterval(beat, HEARTBEAT_PERIOD_MS);
    const onVisibility = () => {
      if (document.visibilityState === "visible") beat();
    };
    document.addEventListener("visibilitychange", onVisibility);
    return () => {
      clearInterval(timer);
      document.removeEventListener("visibilitychange", onVisibility);
    };
  }, [userId]);
}
