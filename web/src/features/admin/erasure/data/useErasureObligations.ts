// The open erasure obligations, read afresh whenever the card mounts, and their retry.
import { useMutation, useQuery, useQueryClient } from "@tanstack/react-query";

import { invokeAdminAction } from "../../data/invokeAdminAction";
import type { ErasureObligation } from "../model/erasure";
import { erasureKeys } from "./erasureKeys";

export function useErasureObligations() {
  return useQuery({
    queryKey: erasureKeys.obligations,
    queryFn: async () =>
      (await invokeAdminAction<{ obligations: ErasureObligation[] }>({ action: "list_erasure_obligations" })).obligations,
    staleTime: 0,
    refetchOnMount: "always",
  });
}

export function useRetryErasureObligation() {
  const queryClient = useQueryClient();
  return useMutation({
    mutationFn: (userId: string) =>
      invokeAdminAction<{ settled: boolean; message?: string }>({ action: "retry_erasure_obligation", target_user_id: userId }),
    onSettled: () => queryClient.invalidateQueries({ queryKey: erasureKeys.obligations }),
  });
}
