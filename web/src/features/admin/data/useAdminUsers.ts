// One page of the users list, keeping the previous page on screen while the next one loads, and
// the list's metrics switch.
import { keepPreviousData, useMutation, useQuery, useQueryClient } from "@tanstack/react-query";
import { toast } from "sonner";

import { adminActionRetry } from "../model/adminActionError";
import { metricsToastText, USERS_PER_PAGE, type AdminUser, type Exclusion, type ListUsersAnswer } from "../model/users";
import { adminKeys } from "./adminQueryKeys";
import { invokeAdminAction } from "./invokeAdminAction";

export function useAdminUsers(page: number, exclusion: Exclusion, search: string) {
  return useQuery({
    queryKey: ["admin_users", page, exclusion, search],
    queryFn: () =>
      invokeAdminAction<ListUsersAnswer>({
        action: "list_users",
        page,
        per_page: USERS_PER_PAGE,
        exclusion,
        search: search === "" ? null : search,
      }),
    retry: adminActionRetry,
    placeholderData: keepPreviousData,
  });
}

export function useListMetricsSwitch() {
  const client = useQueryClient();
  return useMutation({
    mutationFn: (user: AdminUser) =>
      invokeAdminAction({
        action: "set_excluded_from_metrics",
        target_user_id: user.id,
        excluded_from_metrics: !user.excluded_from_metrics,
      }),
    onSuccess: (_, user) => {
      toast.success(metricsToastText(!user.excluded_from_metrics, user.is_test_account));
      void client.invalidateQueries({ queryKey: adminKeys.usersAll });
      void client.invalidateQueries({ queryKey: adminKeys.overviewAll });
    },
    onError: () => {
      toast.error("Failed to update metrics exclusion");
    },
  });
}
