// The invitation page while it reads the token or joins.
import { InviteFrame } from "./InviteFrame";

export function InviteProgress({ text }: { text: string }) {
  return (
    <InviteFrame>
      <span aria-hidden className="size-7 animate-spin rounded-full border-2 border-primary border-t-transparent" />
      <p role="status" className="text-sm text-[var(--text-sec)]">
        {text}
      </p>
    </InviteFrame>
  );
}
