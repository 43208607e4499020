// Admitting this browser as a guest of a share link.
import { useMutation } from "@tanstack/react-query";
import type { SupabaseClient } from "@supabase/supabase-js";

import { supabase } from "@/lib/backend/supabase";
import { registerGuest, type RegisterGuestRequest } from "./shareLinkFunction";

export function useRegisterGuest(client: SupabaseClient = supabase) {
  const mutation = useMutation({ mutationFn: (request: RegisterGuestRequest) => registerGuest(request, client) });
  return {
    register: (token: string, guestSecret: string | null | undefined, displayName: string, avatarColor: string) =>
      mutation.mutateAsync({ token, guestSecret, displayName, avatarColor }),
    isLoading: mutation.isPending,
    error: mutation.error,
  };
}
