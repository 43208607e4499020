// Signed-in pages render only with a session; without one the visitor is told why or sent to
// sign in, keeping the page they asked for to return to afterwards.
import type { ReactNode } from "react";
import { Navigate, useLocation } from "react-router-dom";

import { DisplayNameGate } from "@/features/account/identity/components/DisplayNameGate";
import { hasSeenNativeWelcome } from "@/features/account/signin/data/nativeWelcome";
import { pathOfLocation } from "@/features/account/signin/model/returnPath";
import { useAuth } from "@/lib/auth/AuthProvider";
import { SignedOutScreen } from "./SignedOutScreen";

// The native host opens on sign-up until its welcome has been seen once.
export function signedOutDestination(): "/signup" | "/signin" {
  return hasSeenNativeWelcome() ? "/signin" : "/signup";
}

export function RequireAuth({ children }: { children: ReactNode }) {
  const { session, loading, logoutReason } = useAuth();
  const location = useLocation();
  if (loading) {
    return (
      <div className="flex min-h-dvh items-center justify-center bg-[var(--bg-page)] text-sm text-[var(--text-sec)]" role="status">
        Loading...
      </div>
    );
  }
  if (!session) {
    const here = pathOfLocation(location);
    // A voluntary sign-out keeps no page to return to, so the address no longer names the page
    // that was left (a project, the settings) either.
    if (logoutReason === "voluntary" && location.pathname !== "/") return <Navigate to="/" replace />;
    if (logoutReason) {
      return <SignedOutScreen reason={logoutReason} returnPath={logoutReason === "involuntary" ? here : undefined} />;
    }
    return <Navigate to={signedOutDestination()} replace state={{ from: here }} />;
  }
  return <DisplayNameGate>{children}</DisplayNameGate>;
}
