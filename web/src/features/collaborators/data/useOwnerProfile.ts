// The project owner's profile as collaborator lists show it, shared under one query key.
import { useQuery } from "@tanstack/react-query";

import { supabase } from "@/lib/backend/supabase";
import type { OwnerProfile } from "../model/panelEntries";

export const ownerProfileKey = (ownerId: string | null) => ["owner-profile", ownerId] as const;

export function useOwnerProfile(ownerId: string | null): OwnerProfile | null | undefined {
  return useQuery({
    queryKey: ownerProfileKey(ownerId),
    enabled: Boolean(ownerId),
    staleTime: 60_000,
    queryFn: async () => {
      const { data, error } = await supabase
        .from("profiles")
        .select("display_name, avatar_url, username")
        .eq("id", ownerId as string)
        .maybeSingle();
      if (error) throw new Error(error.message);
      return (data ?? null) as OwnerProfile | null;
    },
  }).data;
}
