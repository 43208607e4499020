// The signed-in user's username, display name and avatar, as every name and avatar shows them.
import { useQuery } from "@tanstack/react-query";

import { useAuth } from "@/lib/auth/AuthProvider";
import { supabase } from "@/lib/backend/supabase";
import { accountDisplayName } from "../model/names";
import { profileIdentityKey, type ProfileIdentity } from "../model/profile";

const FIVE_MINUTES = 5 * 60 * 1000;

async function readIdentity(userId: string): Promise<ProfileIdentity | null> {
  const { data, error } = await supabase.from("profiles").select("username, display_name, avatar_url").eq("id", userId).maybeSingle();
  if (error) throw error;
  return (data as ProfileIdentity | null) ?? null;
}

export function useProfileIdentity() {
  const { user } = useAuth();
  const userId = user?.id;
  return useQuery({
    queryKey: profileIdentityKey(userId),
    queryFn: () => readIdentity(userId as string),
    enabled: userId !== undefined,
    staleTime: FIVE_MINUTES,
  });
}

export function useAccountLabel(): { name: string; avatarUrl: string | null } {
  const { user } = useAuth();
  const { data } = useProfileIdentity();
  return { name: accountDisplayName(data, user?.email ?? null), avatarUrl: data?.avatar_url ?? null };
}
