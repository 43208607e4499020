// While a password recovery is pending, the only pages open are the two that finish or restart it.
import type { ReactNode } from "react";
import { Navigate, useLocation } from "react-router-dom";

import { useAuth } from "@/lib/auth/AuthProvider";

const RECOVERY_PATHS: ReadonlySet<string> = new Set(["/forgot-password", "/reset-password"]);

export function RecoveryRedirect({ children }: { children: ReactNode }) {
  const { session, loading, recoveryPending } = useAuth();
  const { pathname } = useLocation();
  if (!loading && recoveryPending && session && !RECOVERY_PATHS.has(pathname)) {
    return <Navigate to="/reset-password" replace />;
  }
  return <>{children}</>;
}
