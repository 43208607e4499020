// The page's one backend client, with the session kept in local storage and PKCE sign-in.
import { createClient } from "@supabase/supabase-js";
import { BACKEND_PROJECT_REF, BACKEND_PUBLIC_KEY, BACKEND_URL } from "../deployment/buildSettings";
import { probeConnectivityNow } from "../offline/connectivity";
import { isNetworkLikeError } from "./networkErrors";
import { noteBackendAnswer } from "./sessionEndedByServer";
import { scopedSuspension, wrapClientWrites } from "../offline/writeSuspension";

export const SUPABASE_AUTH_STORAGE_KEY = `sb-${BACKEND_PROJECT_REF}-auth-token`;
export const SUPABASE_PKCE_VERIFIER_KEY = `${SUPABASE_AUTH_STORAGE_KEY}-code-verifier`;

// A backend request that fails on the network is a loading failure: it asks the monitor to probe.
// A refused refresh or request may mean the session has ended on the server.
const backendFetch: typeof fetch = async (input, init) => {
  const response = await fetch(input, init).catch((error: unknown) => {
    if (isNetworkLikeError(error)) void probeConnectivityNow();
    throw error;
  });
  void noteBackendAnswer(input, init, response);
  return response;
};

export const supabase = wrapClientWrites(
  createClient(BACKEND_URL, BACKEND_PUBLIC_KEY, {
    auth: {
      storageKey: SUPABASE_AUTH_STORAGE_KEY,
      storage: typeof window === "undefined" ? undefined : window.localStorage,
      persistSession: true,
      autoRefreshToken: true,
      detectSessionInUrl: true,
      flowType: "pkce",
    },
    global: { fetch: backendFetch },
  }),
  scopedSuspension,
);

export const supabaseModule = { supabase, SUPABASE_AUTH_STORAGE_KEY, SUPABASE_PKCE_VERIFIER_KEY };

export function isStorageLockTimeout(error: unknown): boolean {
  if (typeof error !== "object" || error === null) return false;
  const { isAcquireTimeout, name } = error as { isAcquireTimeout?: unknown; name?: unknown };
  return isAcquireTimeout === true || name === "AbortError";
}
