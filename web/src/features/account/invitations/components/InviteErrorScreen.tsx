// Why the invitation cannot be shown or answered; the only way on is the dashboard.
import { Link } from "react-router-dom";

import { InviteFrame, InviteIcon } from "./InviteFrame";

export function InviteErrorScreen({ message }: { message: string }) {
  return (
    <InviteFrame>
      <InviteIcon name="circle-alert" />
      <h1 className="text-lg font-semibold">Invite Error</h1>
      <p role="alert" className="text-sm text-[var(--text-sec)]">
        {message}
      </p>
      <Link to="/" className="text-sm font-medium text-[var(--text-pri)] underline hover:opacity-80">
        Go to Dashboard
      </Link>
    </InviteFrame>
  );
}
