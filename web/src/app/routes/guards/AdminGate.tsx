// The administration console opens for application administrators only.
import type { ReactNode } from "react";
import { Navigate } from "react-router-dom";

import { useIsAppAdmin } from "@/lib/access/useIsAppAdmin";
import { useAuth } from "@/lib/auth/AuthProvider";
import { RouteFallbackSpinner } from "../RouteFallbackSpinner";

export function AdminGate({ children }: { children: ReactNode }) {
  const { user } = useAuth();
  const { isAdmin, isLoading } = useIsAppAdmin();
  if (isLoading) return <RouteFallbackSpinner />;
  if (!user) return <Navigate to="/signin" replace />;
  if (!isAdmin) return <Navigate to="/" replace />;
  return <>{children}</>;
}
