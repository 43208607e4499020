// Signed-in pages render only with a session; without one the visitor is told why or sent to
// sign in.
import type { ReactNode } from "react";
import { Navigate } from "react-router-dom";

import { useAuth } from "../../../lib/AuthProvider";
import { isNativeHosted } from "../../../lib/host";
import { pendingFrames, pendingPages } from "../pendingPages";

export const NATIVE_WELCOME_SEEN_KEY = "reelmark-native-welcome-seen";

function nativeWelcomeSeen(): boolean {
  try {
    return window.localStorage.getItem(NATIVE_WELCOME_SEEN_KEY) === "1";
  } catch {
    return false;
  }
}

// The native host opens on sign-up until its welcome has been seen once.
export function signedOutDestination(): "/signup" | "/signin" {
  return isNativeHosted() && !nativeWelcomeSeen() ? "/signup" : "/signin";
}

export function RequireAuth({ children }: { children: ReactNode }) {
  const { session, loading, logoutReason } = useAuth();
  if (loading) {
    return (
      <div className="flex min-h-dvh items-center justify-center text-[var(--text-sec)]" role="status">
        Loading...
      </div>
    );
  }
  if (!session) {
    if (logoutReason) {
      const SignedOutScreen = pendingPages.SignedOutScreen;
      return <SignedOutScreen />;
    }
    return <Navigate to={signedOutDestination()} replace />;
  }
  const { DisplayNameGate } = pendingFrames;
  return <DisplayNameGate>{children}</DisplayNameGate>;
}
