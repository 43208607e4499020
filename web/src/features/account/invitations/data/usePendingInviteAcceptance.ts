// Accepts the invitation a visitor chose to sign in or sign up for, once they arrive signed in,
// with the function that matches its kind. The stored token is dropped before the call, so it is
// never tried twice whatever the outcome; a failure only shows a toast.
import { useQueryClient, type QueryClient } from "@tanstack/react-query";
import { useEffect, useRef } from "react";
import { useNavigate } from "react-router-dom";

import { useAuth } from "@/lib/auth/AuthProvider";
import { toast } from "@/lib/toast/toastStore";
import { messageOr } from "../model/inviteErrors";
import { clearPendingInvite, readPendingInvite, type PendingInvite } from "./pendingInvite";
import { acceptProjectInvite, refreshAfterProjectJoined } from "./projectInvites";
import { joinedWorkspaceText, joinWorkspaceByInvite, refreshAfterWorkspaceJoined } from "./workspaceInvites";

interface Arrival {
  message: string;
  path: string;
}

async function acceptPending(pending: PendingInvite, userId: string, queryClient: QueryClient): Promise<Arrival | null> {
  if (pending.kind === "workspace") {
    const workspace = await joinWorkspaceByInvite(pending.token, userId);
    refreshAfterWorkspaceJoined(queryClient);
    return { message: joinedWorkspaceText(workspace), path: "/" };
  }
  const projectId = await acceptProjectInvite(pending.token);
  refreshAfterProjectJoined(queryClient);
  return projectId ? { message: "Invite accepted", path: `/project/${projectId}` } : null;
}

export function usePendingInviteAcceptance(): void {
  const userId = useAuth().user?.id;
  const navigate = useNavigate();
  const queryClient = useQueryClient();
  const tried = useRef(false);

  useEffect(() => {
    if (!userId || tried.current) return;
    const pending = readPendingInvite();
    if (!pending) return;
    tried.current = true;
    clearPendingInvite();
    acceptPending(pending, userId, queryClient).then(
      (arrival) => {
        if (!arrival) return;
        toast({ title: arrival.message });
        navigate(arrival.path, { replace: true });
      },
      (error: unknown) => {
        toast({ title: messageOr(error, "Could not accept the invite"), variant: "destructive" });
      },
    );
  }, [userId, navigate, queryClient]);
}
