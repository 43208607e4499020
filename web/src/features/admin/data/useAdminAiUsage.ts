// AI spend over the last days, from the database's record of model calls; a refusal reads as
// the console's 403.
import { useQuery } from "@tanstack/react-query";

import { supabase } from "@/lib/backend/supabase";
import { AdminActionError, adminActionRetry } from "../model/adminActionError";
import type { AiUsageAnswer } from "../model/aiUsage";

export function useAdminAiUsage(days: number) {
  return useQuery({
    queryKey: ["admin_ai_usage", days],
    queryFn: async () => {
      const { data, error } = await supabase.rpc("admin_ai_usage", { days_in: days });
      if (error) throw new AdminActionError(error.message || "AI usage request failed", error.code === "42501" ? 403 : null);
      return data as AiUsageAnswer;
    },
    retry: adminActionRetry,
    staleTime: 60_000,
  });
}
