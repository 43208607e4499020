// The user's row of tour progress. A read error counts as no row; a write sends only the fields
// it changes.
import { useMutation, useQuery, useQueryClient } from "@tanstack/react-query";

import { useAuth } from "@/lib/auth/AuthProvider";
import { supabase } from "@/lib/backend/supabase";

export interface OnboardingRow {
  status: "started" | "completed" | "skipped" | "dismissed" | null;
  tour_version: number | null;
  current_step: string | null;
  completed_steps: string[];
  completed_sections: string[];
  started_at: string | null;
  completed_at: string | null;
  last_route: string | null;
  onboarding_project_id: string | null;
}

export const onboardingKey = (userId: string | undefined) => ["user-onboarding", userId] as const;

export function useOnboarding() {
  const userId = useAuth().user?.id;
  const queryClient = useQueryClient();
  const query = useQuery({
    queryKey: onboardingKey(userId),
    enabled: userId !== undefined,
    staleTime: 30_000,
    queryFn: async (): Promise<OnboardingRow | null> => {
      const { data, error } = await supabase
        .from("user_onboarding")
        .select("*")
        .eq("user_id", userId as string)
        .maybeSingle();
      if (error) {
        console.warn("[onboarding] fetch error:", error.message);
        return null;
      }
      return (data as OnboardingRow | null) ?? null;
    },
  });
  const mutation = useMutation({
    mutationFn: async (fields: Partial<OnboardingRow>) => {
      if (!userId) throw new Error("No user");
      const { error } = await supabase
        .from("user_onboarding")
        .upsert({ user_id: userId, ...fields, updated_at: new Date().toISOString() }, { onConflict: "user_id" });
      if (error) throw new Error(error.message);
    },
    onSuccess: () => queryClient.invalidateQueries({ queryKey: onboardingKey(userId) }),
  });
  return {
    onboarding: query.data ?? null,
    isLoading: query.isPending && userId !== undefined,
    upsert: mutation.mutateAsync,
    isUpserting: mutation.isPending,
  };
}
