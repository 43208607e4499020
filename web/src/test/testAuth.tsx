// A session state for route tests, standing in for the backend's session.
import type { Session, User } from "@supabase/supabase-js";

import type { AuthSession } from "@/lib/auth/AuthProvider";

export type AuthState = "signed-in" | "guest" | "signed-out" | "loading" | "recovering";

export function authSession(state: AuthState): AuthSession {
  const user = { id: "user-1", email: "ada@reelmark.test" } as User;
  const session = { access_token: "token", refresh_token: "refresh", user } as Session;
  const signedIn = state === "signed-in" || state === "recovering";
  return {
    session: signedIn ? session : null,
    user: signedIn ? user : null,
    loading: state === "loading",
    logoutReason: state === "signed-out" ? "involuntary" : null,
    recoveryPending: state === "recovering",
    signOut: async () => {},
  };
}
