// Whether the server holds a newer version of a public share page than the one on screen. Asks
// on a timer and whenever the page comes back into view, only while it is visible.
import { useEffect, useState } from "react";
import type { SupabaseClient } from "@supabase/supabase-js";

export interface ShareVersionWatchOptions {
  token: string | null | undefined;
  client: SupabaseClient;
  loadedVersion: string | null | undefined;
  enabled?: boolean;
  intervalMs?: number;
}

function isLater(fetched: string | null, loaded: string | null | undefined): boolean {
  if (!fetched || !loaded) return false;
  const a = Date.parse(fetched);
  const b = Date.parse(loaded);
  return !Number.isNaN(a) && !Number.isNaN(b) && a > b;
}

const isVisible = () => typeof document === "undefined" || document.visibilityState === "visible";

export function useShareVersionWatch({ token, client, loadedVersion, enabled = true, intervalMs = 60_000 }: ShareVersionWatchOptions) {
  const [fetched, setFetched] = useState<{ token: string; version: string } | null>(null);
  const active = enabled && Boolean(token) && Boolean(loadedVersion);

  useEffect(() => {
    if (!active || !token) return;
    let stopped = false;
    const check = async () => {
      if (!isVisible()) return;
      try {
        const { data, error } = await client.rpc("get_share_version", { p_token: token });
        const version = (data as { version?: unknown } | null)?.version;
        if (!stopped && !error && typeof version === "string") setFetched({ token, version });
      } catch {
        // The next check asks again.
      }
    };
    const onReturn = () => void check();
    const timer = setInterval(onReturn, intervalMs);
    document.addEventListener("visibilitychange", onReturn);
    window.addEventListener("focus", onReturn);
    return () => {
      stopped = true;
      clearInterval(timer);
      document.removeEventListener("visibilitychange", onReturn);
      window.removeEventListener("focus", onReturn);
    };
  }, [active, token, client, intervalMs]);

  // A version fetched for another token says nothing about this one.
  const version = fetched && fetched.token === token ? fetched.version : null;
  return { isNewer: active && isLater(version, loadedVersion) };
}
