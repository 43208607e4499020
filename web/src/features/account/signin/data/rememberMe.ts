// "Remember me" is decided at every password sign-in: cleared, the web build drops the session
// when the page unloads.
import { removeKey, SESSION_ONLY_KEY, writeKey } from "@/lib/auth/authStorage";

export function applyRememberMe(remember: boolean): void {
  if (remember) removeKey("session", SESSION_ONLY_KEY);
  else writeKey("session", SESSION_ONLY_KEY, "true");
}
