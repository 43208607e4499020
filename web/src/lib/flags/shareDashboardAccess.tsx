// The share dashboard of a project is open to one configured address only.
import type { ReactNode } from "react";

import { useAuth } from "../auth/AuthProvider";
import { ProjectRedirect } from "./featureFlags";
import { isShareDashboardAdmin } from "./flagPolicy";
import { serviceSettings } from "../deployment/serviceSettings";

export function useShareDashboardAccess(): { allowed: boolean; isLoading: boolean } {
  const { user, loading } = useAuth();
  return { allowed: !loading && isShareDashboardAdmin(user?.email, serviceSettings.shareDashboardAdmin), isLoading: loading };
}

export function ShareDashboardGate({ children }: { children: ReactNode }) {
  const { allowed, isLoading } = useShareDashboardAccess();
  if (isLoading) return null;
  return allowed ? <>{children}</> : <ProjectRedirect />;
}
