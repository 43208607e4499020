// Whether the signed-in user is an application administrator, asked of the database and kept
// for five minutes; a failed call counts as no.
import { useQuery } from "@tanstack/react-query";

import { useAuth } from "@/lib/auth/AuthProvider";
import { supabase } from "@/lib/backend/supabase";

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
