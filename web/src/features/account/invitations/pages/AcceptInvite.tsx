// The page behind an /invite/<token> link: what the token invites to, and the visitor's answer.
// A visitor without a session signs in or up first; the token waits in the browser with its kind
// until the signed-in application accepts it.
import { useQuery } from "@tanstack/react-query";
import { useNavigate, useParams } from "react-router-dom";

import { useAuth } from "@/lib/auth/AuthProvider";
import { AnsweredInviteCard } from "../components/AnsweredInviteCard";
import { InviteErrorScreen } from "../components/InviteErrorScreen";
import { InviteProgress } from "../components/InviteProgress";
import { loadInvitePreview } from "../data/loadInvitePreview";
import { OpenInviteCard } from "../components/OpenInviteCard";
import { savePendingInvite } from "../data/pendingInvite";
import { useInviteAnswer } from "../data/useInviteAnswer";

export default function AcceptInvite() {
  const token = useParams<{ token: string }>().token ?? "";
  const auth = useAuth();
  const navigate = useNavigate();
  const preview = useQuery({
    queryKey: ["invite-preview", token],
    enabled: token !== "" && !auth.loading,
    // The status changes as soon as anyone answers; never show a remembered one.
    staleTime: 0,
    gcTime: 0,
    retry: false,
    queryFn: () => loadInvitePreview(token),
  });
  const answer = useInviteAnswer(token, preview.data?.kind);

  if (token === "") return <InviteErrorScreen message="Invalid invite link" />;
  if (answer.phase.name === "failed") return <InviteErrorScreen message={answer.phase.message} />;
  if (preview.isError) return <InviteErrorScreen message="Failed to load invite details" />;
  if (auth.loading || preview.isPending) return <InviteProgress text="Loading invite..." />;
  const invite = preview.data;
  if (!invite) return <InviteErrorScreen message="Invite not found, expired, or already used" />;
  if (answer.phase.name === "accepting") {
    return <InviteProgress text={invite.kind === "workspace" ? "Joining workspace..." : "Joining project..."} />;
  }
  if (invite.status !== "pending") return <AnsweredInviteCard preview={invite} />;

  const signInFirst = (page: "/signin" | "/signup") => {
    savePendingInvite({ token, kind: invite.kind });
    navigate(`${page}?${new URLSearchParams({ redirect: `/invite/${token}` })}`, { replace: true });
  };
  return (
    <OpenInviteCard
      preview={invite}
      signedIn={auth.session !== null}
      declining={answer.phase.name === "declining"}
      actions={{
        signIn: () => signInFirst("/signin"),
        signUp: () => signInFirst("/signup"),
        accept: () => void answer.accept(),
        decline: () => void answer.decline(),
        notNow: () => navigate("/"),
      }}
    />
  );
}
