// Names and avatars of the people named in the share dashboard; a failed read gives no names.
import { useQuery } from "@tanstack/react-query";

import { supabase } from "@/lib/backend/supabase";

export interface ActorProfile {
  displayName: string | null;
  avatarUrl: string | null;
}

export function useActorProfiles(ids: readonly string[]): ReadonlyMap<string, ActorProfile> {
  const sorted = [...new Set(ids)].sort();
  const query = useQuery({
    queryKey: ["actor-profiles", sorted],
    enabled: sorted.length > 0,
    staleTime: 5 * 60_000,
    queryFn: async () => {
      const { data, error } = await supabase.from("profiles").select("id, display_name, avatar_url").in("id", sorted);
      const profiles = new Map<string, ActorProfile>();
      if (error) return profiles;
      for (const row of (data ?? []) as { id: string; display_name: string | null; avatar_url: string | null }[]) {
        profiles.set(row.id, { displayName: row.display_name?.trim() || null, avatarUrl: row.avatar_url });
      }
      return profiles;
    },
  });
  return query.data ?? new Map();
}
