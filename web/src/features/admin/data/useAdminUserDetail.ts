// One account's detail and the three things an administrator does to it. Failures pass through
// as the server function reported them; an answer's own error becomes a plain error.
import { useMutation, useQuery, useQueryClient } from "@tanstack/react-query";
import { toast } from "sonner";

import { supabase } from "@/lib/backend/supabase";
import { serverFunctionErrorText } from "@/lib/backend/serverFunctionErrorText";
import { readableMessage } from "../model/adminActionError";
import type { UserDetailAnswer } from "../model/userDetail";
import { metricsToastText } from "../model/users";
import { adminKeys } from "./adminQueryKeys";

async function callAdminActions<T>(body: Record<string, unknown>): Promise<T> {
  const { data, error } = await supabase.functions.invoke("admin-actions", { body });
  if (error) throw error;
  if (data && typeof data === "object" && "error" in data && (data as { error?: unknown }).error) {
    throw new Error(String((data as { error: unknown }).error));
  }
  return data as T;
}

async function failureToast(title: string, error: unknown) {
  const description = readableMessage(await serverFunctionErrorText(error as { message?: string; context?: unknown }));
  toast.error(title, { description });
}

export function useAdminUserDetail(userId: string) {
  const client = useQueryClient();
  const detailKey = ["admin_user_detail", userId] as const;
  const detail = useQuery({
    queryKey: detailKey,
    queryFn: () => callAdminActions<UserDetailAnswer>({ action: "get_user_detail", target_user_id: userId }),
  });
  const refreshCounts = () => {
    void client.invalidateQueries({ queryKey: detailKey });
    void client.invalidateQueries({ queryKey: adminKeys.usersAll });
    void client.invalidateQueries({ queryKey: adminKeys.overviewAll });
  };

  const setExcluded = useMutation({
    mutationFn: (excluded: boolean) =>
      callAdminActions({ action: "set_excluded_from_metrics", target_user_id: userId, excluded_from_metrics: excluded }),
    onSuccess: (_, excluded) => {
      toast.success(metricsToastText(excluded, detail.data?.profile.is_test_account === true));
      refreshCounts();
    },
    onError: (error) => failureToast("Failed to update metrics exclusion", error),
  });
  const setTestAccount = useMutation({
    mutationFn: (isTest: boolean) => callAdminActions({ action: "set_test_account", target_user_id: userId, is_test_account: isTest }),
    onSuccess: () => {
      toast.success("Cost protection updated");
      refreshCounts();
    },
    onError: (error) => failureToast("Failed to update cost protection", error),
  });
  // The server looks the address up from the account; the page never names one.
  const sendPasswordReset = useMutation({
    mutationFn: () => callAdminActions({ action: "send_password_reset", target_user_id: userId }),
    onSuccess: () => {
      toast.success("Password reset email sent");
    },
    onError: (error) => failureToast("Failed to send password reset", error),
  });
  return { detail, setExcluded, setTestAccount, sendPasswordReset };
}
