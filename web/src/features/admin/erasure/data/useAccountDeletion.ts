// The dry run and the deletion of an account. A deletion drops the account's cached detail and
// refreshes the lists and figures that counted it.
import { useMutation, useQueryClient } from "@tanstack/react-query";

import { adminKeys } from "../../data/adminQueryKeys";
import { invokeAdminAction } from "../../data/invokeAdminAction";
import type { ErasureOutcome, ErasurePreview } from "../model/erasure";
import { erasureKeys } from "./erasureKeys";

export function useAccountDeletion() {
  const queryClient = useQueryClient();
  const preview = useMutation({
    mutationFn: (userId: string) =>
      invokeAdminAction<ErasurePreview>({ action: "delete_user_account", target_user_id: userId, dry_run: true }),
  });
  const remove = useMutation({
    mutationFn: ({ userId, confirmEmail }: { userId: string; confirmEmail: string }) =>
      invokeAdminAction<ErasureOutcome>({ action: "delete_user_account", target_user_id: userId, confirm_email: confirmEmail }),
    onSuccess: (_outcome, { userId }) => {
      queryClient.removeQueries({ queryKey: erasureKeys.userDetail(userId) });
      return Promise.all([
        queryClient.invalidateQueries({ queryKey: adminKeys.usersAll }),
        queryClient.invalidateQueries({ queryKey: adminKeys.overviewAll }),
        queryClient.invalidateQueries({ queryKey: erasureKeys.obligations }),
      ]);
    },
  });
  return { preview, remove };
}
