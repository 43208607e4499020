// The signed-in user's whole profile row.
import { useQuery } from "@tanstack/react-query";

import { useAuth } from "@/lib/auth/AuthProvider";
import { supabase } from "@/lib/backend/supabase";
import { profileKey, type Profile } from "../model/profile";

export async function readProfile(userId: string): Promise<Profile | null> {
  const { data, error } = await supabase.from("profiles").select("*").eq("id", userId).maybeSingle();
  if (error) throw error;
  return (data as Profile | null) ?? null;
}

export function useProfile() {
  const userId = useAuth().user?.id;
  return useQuery({
    queryKey: profileKey(userId),
    queryFn: () => readProfile(userId as string),
    enabled: userId !== undefined,
  });
}
