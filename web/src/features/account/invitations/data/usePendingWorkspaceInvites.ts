// Accepting and declining a workspace invitation by token, each reporting its outcome in a toast
// and raising a failure to the caller.
import { useMutation, useQueryClient } from "@tanstack/react-query";

import { useAuth } from "@/lib/auth/AuthProvider";
import { toast } from "@/lib/toast/toastStore";
import { messageOr } from "../model/inviteErrors";
import {
  declineWorkspaceInvite,
  joinedWorkspaceText,
  joinWorkspaceByInvite,
  refreshAfterWorkspaceJoined,
  type JoinedWorkspace,
} from "./workspaceInvites";

export interface WorkspaceInviteActions {
  acceptInvite: (token: string) => Promise<JoinedWorkspace>;
  rejectInvite: (token: string) => Promise<void>;
}

export function usePendingWorkspaceInvites(): WorkspaceInviteActions {
  const userId = useAuth().user?.id;
  const queryClient = useQueryClient();
  const accept = useMutation({
    mutationFn: (token: string) => {
      if (!userId) throw new Error("Sign in to answer this invite");
      return joinWorkspaceByInvite(token, userId);
    },
    onSuccess: (workspace) => {
      toast({ title: joinedWorkspaceText(workspace) });
      refreshAfterWorkspaceJoined(queryClient);
    },
    onError: (error) => {
      toast({ title: messageOr(error, "Failed to accept invite"), variant: "destructive" });
    },
  });
  const reject = useMutation({
    mutationFn: declineWorkspaceInvite,
    onSuccess: () => {
      toast({ title: "Invitation declined" });
      void queryClient.invalidateQueries({ queryKey: ["my-pending-workspace-invites"] });
    },
    onError: (error) => {
      toast({ title: messageOr(error, "Failed to decline invite"), variant: "destructive" });
    },
  });
  return { acceptInvite: accept.mutateAsync, rejectInvite: reject.mutateAsync };
}
