// An invitation that is no longer open: already accepted, declined, or expired and revoked.
import { useNavigate } from "react-router-dom";

import { Button } from "@/components/primitives/Button";
import { InviteFrame, InviteIcon } from "./InviteFrame";
import type { InvitePreview } from "../model/invitePreview";

function headingOf(status: string): string {
  if (status === "accepted") return "You are already a member";
  if (status === "rejected") return "Invitation declined";
  return "This invite is no longer valid";
}

export function AnsweredInviteCard({ preview }: { preview: InvitePreview }) {
  const navigate = useNavigate();
  const accepted = preview.status === "accepted";
  return (
    <InviteFrame>
      <InviteIcon name={accepted ? "circle-check" : "mail"} />
      <h1 className="text-lg font-semibold">{headingOf(preview.status)}</h1>
      <p className="text-sm font-bold">{preview.title}</p>
      <Button size="lg" fullWidth variant={accepted ? "primary" : "secondary"} onClick={() => navigate("/", { replace: true })}>
        Go to dashboard
      </Button>
    </InviteFrame>
  );
}
