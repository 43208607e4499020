// The visitor's answer on the invitation page: accept or decline with the operations of the
// invitation's kind, then leave the page; a failure becomes the page's error.
import { useState } from "react";
import { useNavigate } from "react-router-dom";

import { messageOr } from "../model/inviteErrors";
import type { InviteKind } from "../model/inviteKind";
import { acceptProjectInvite, declineProjectInvite } from "./projectInvites";
import { usePendingWorkspaceInvites } from "./usePendingWorkspaceInvites";

export type AnswerPhase = { name: "idle" } | { name: "accepting" } | { name: "declining" } | { name: "failed"; message: string };

export function useInviteAnswer(token: string, kind: InviteKind | undefined) {
  const navigate = useNavigate();
  const workspace = usePendingWorkspaceInvites();
  const [phase, setPhase] = useState<AnswerPhase>({ name: "idle" });

  const accept = async () => {
    setPhase({ name: "accepting" });
    try {
      if (kind === "workspace") {
        await workspace.acceptInvite(token);
        navigate("/", { replace: true });
      } else {
        const projectId = await acceptProjectInvite(token);
        navigate(`/project/${projectId}`, { replace: true });
      }
    } catch (error) {
      setPhase({ name: "failed", message: messageOr(error, "Failed to accept invite") });
    }
  };

  const decline = async () => {
    setPhase({ name: "declining" });
    try {
      await (kind === "workspace" ? workspace.rejectInvite(token) : declineProjectInvite(token));
      navigate("/", { replace: true });
    } catch (error) {
      setPhase({ name: "failed", message: messageOr(error, "Failed to decline invite") });
    }
  };

  return { phase, accept, decline };
}
