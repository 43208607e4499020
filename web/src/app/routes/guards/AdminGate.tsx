// The administration console opens for application administrators only.
import { useQuery } from "@tanstack/react-query";
import type { ReactNode } from "react";
import { Navigate } from "react-router-dom";

import { useAuth } from "@/lib/auth/AuthProvider";
import { supabase } from "@/lib/backend/supabase";
import { RouteFallbackSpinner } from "../RouteFallbackSpinner";

export function useIsAppAdmin(): { isAdmin: boolean; isLoading: boolean } {
  const { user, loading } = useAuth();
  const userId = user?.id;
  const query = useQuery({
    queryKey: ["is_app_admin", userId],
    enabled: Boolean(userId),
    staleTime: 5 * 60_000,
    queryFn: async () => {
      const { data, error } = await supabase.rpc("is_app_admin");
      if (error) throw new Error(error.message);
      return data === true;
    },
  });
  return { isAdmin: query.data === true, isLoading: loading || (Boolean(userId) && query.isPending) };
}

export function AdminGate({ children }: { children: ReactNode }) {
  const { user } = useAuth();
  const { isAdmin, isLoading } = useIsAppAdmin();
  if (isLoading) return <RouteFallbackSpinner />;
  if (!user) return <Navigate to="/signin" replace />;
  if (!isAdmin) return <Navigate to="/" replace />;
  return <>{children}</>;
}
