// How far the signed-in user got through onboarding, as stored on their profile row, and the two
// writes that move it on. The stored step only ever goes up.
import { useQuery, type QueryClient } from "@tanstack/react-query";

import { useAuth } from "@/lib/auth/AuthProvider";
import { supabase } from "@/lib/backend/supabase";
import type { Profile } from "../../identity/model/profile";
import { readProfile } from "../../identity/data/useProfile";

export type OnboardingProgressState = "resolving" | "incomplete" | "complete" | "unknown";
export type OnboardingProgress = { state: OnboardingProgressState; resumeStep: number | null };

export const onboardingCompletionKey = (userId: string | undefined) => ["onboarding-completion", userId] as const;

type ProgressRow = Pick<Profile, "onboarding_step" | "onboarding_completed">;

type ProgressInputs = {
  authLoading: boolean;
  hasUser: boolean;
  rowLoading: boolean;
  failed: boolean;
  row: ProgressRow | null | undefined;
};

export function decideOnboardingProgress({ authLoading, hasUser, rowLoading, failed, row }: ProgressInputs): OnboardingProgress {
  if (authLoading) return { state: "resolving", resumeStep: null };
  if (!hasUser) return { state: "incomplete", resumeStep: null };
  if (rowLoading) return { state: "resolving", resumeStep: null };
  // Without a trustworthy answer the wizard runs rather than sending anyone away.
  if (failed || !row || row.onboarding_completed === null || row.onboarding_completed === undefined) {
    return { state: "unknown", resumeStep: null };
  }
  if (row.onboarding_completed) return { state: "complete", resumeStep: null };
  const step = row.onboarding_step;
  return { state: "incomplete", resumeStep: typeof step === "number" && step >= 1 ? step : null };
}

export function useOnboardingProgress(): OnboardingProgress {
  const { user, loading } = useAuth();
  const userId = user?.id;
  const query = useQuery({
    queryKey: onboardingCompletionKey(userId),
    queryFn: () => readProfile(userId as string),
    enabled: userId !== undefined,
    staleTime: 5 * 60_000,
    retry: 1,
  });
  return decideOnboardingProgress({
    authLoading: loading,
    hasUser: userId !== undefined,
    rowLoading: query.isPending,
    failed: query.isError,
    row: query.data,
  });
}

// Progress is a convenience: a failed write only means the next visit resumes a little earlier.
export async function advanceOnboardingStep(userId: string, step: number): Promise<void> {
  try {
    await supabase
      .from("profiles")
      .update({ onboarding_step: step })
      .eq("id", userId)
      .or(`onboarding_step.is.null,onboarding_step.lt.${step}`);
  } catch {
    // See above: nothing to tell the user.
  }
}

export async function markOnboardingComplete(userId: string, queryClient: QueryClient): Promise<boolean> {
  try {
    const { error } = await supabase.from("profiles").update({ onboarding_completed: true }).eq("id", userId);
    if (error) return false;
  } catch {
    return false;
  }
  try {
    queryClient.setQueryData<Profile | null>(onboardingCompletionKey(userId), (row) =>
      row ? { ...row, onboarding_completed: true } : row,
    );
    await queryClient.invalidateQueries({ queryKey: ["onboarding-completion"] });
  } catch {
    // The write landed; a stale cache entry is refreshed on the next read.
  }
  return true;
}
