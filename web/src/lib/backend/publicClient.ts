// The anonymous client of public share pages: it keeps no session and never refreshes one.
import { createClient } from "@supabase/supabase-js";
import { BACKEND_PUBLIC_KEY, BACKEND_URL } from "../deployment/buildSettings";

export const PUBLIC_CLIENT_STORAGE_KEY = "sb-reelmark-public-share";

export const publicClient = createClient(BACKEND_URL, BACKEND_PUBLIC_KEY, {
  auth: {
    storageKey: PUBLIC_CLIENT_STORAGE_KEY,
    persistSession: false,
    autoRefreshToken: false,
    detectSessionInUrl: false,
    lock: async (_name, _timeout, operation) => operation(),
  },
});
