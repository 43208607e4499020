// Whether a PKCE sign-in that this app started is waiting for its callback: the backend client
// keeps the sign-in's code verifier in its storage until the code is exchanged.
import { readKey } from "@/lib/auth/authStorage";
import { SUPABASE_PKCE_VERIFIER_KEY } from "@/lib/backend/supabase";

export function hasPendingSignIn(): boolean {
  const stored = readKey("local", SUPABASE_PKCE_VERIFIER_KEY);
  if (stored === null) return false;
  try {
    // The client stores "<verifier>" or "<verifier>/<redirect type>" as a JSON string.
    const value: unknown = JSON.parse(stored);
    return typeof value === "string" && value.split("/")[0] !== "";
  } catch {
    return false;
  }
}
