// An open invitation: who invites the visitor to what, with which role, and the answers the
// visitor has. Without a session the answers are to sign in or sign up first; a shareable link
// can be joined or left for now, never declined.
import { capitalised } from "@/lib/util/capitalised";
import { Button } from "@/components/primitives/Button";
import { Icon } from "@/components/icons/Icon";
import { InviteFrame, InviteIcon } from "./InviteFrame";
import { type InvitePreview } from "../model/invitePreview";

export interface OpenInviteActions {
  signIn: () => void;
  signUp: () => void;
  accept: () => void;
  decline: () => void;
  notNow: () => void;
}

interface OpenInviteCardProps {
  preview: InvitePreview;
  signedIn: boolean;
  declining: boolean;
  actions: OpenInviteActions;
}

function Answers({ preview, signedIn, declining, actions }: OpenInviteCardProps) {
  if (!signedIn) {
    return (
      <>
        <Button size="lg" fullWidth onClick={actions.signIn}>
          Sign in to accept
        </Button>
        <Button size="lg" fullWidth variant="secondary" onClick={actions.signUp}>
          Create an account
        </Button>
      </>
    );
  }
  if (preview.kind === "link") {
    return (
      <>
        <Button size="lg" fullWidth variant="secondary" onClick={actions.notNow}>
          Not now
        </Button>
        <Button size="lg" fullWidth leadingIcon={<Icon name="check" size="sm" />} onClick={actions.accept}>
          Join project
        </Button>
      </>
    );
  }
  return (
    <>
      <Button
        size="lg"
        fullWidth
        variant="secondary"
        loading={declining}
        leadingIcon={<Icon name="x" size="sm" />}
        onClick={actions.decline}
      >
        Decline
      </Button>
      <Button size="lg" fullWidth disabled={declining} leadingIcon={<Icon name="check" size="sm" />} onClick={actions.accept}>
        Accept
      </Button>
    </>
  );
}

export function OpenInviteCard(props: OpenInviteCardProps) {
  const { preview } = props;
  return (
    <InviteFrame>
      <InviteIcon name="mail" />
      <h1 className="text-lg font-semibold">{preview.kind === "workspace" ? "Workspace Invite" : "Project Invite"}</h1>
      <div className="flex flex-col gap-1 text-sm text-[var(--text-sec)]">
        <p>
          <strong className="text-[var(--text-pri)]">{preview.inviterName}</strong> invited you to join
        </p>
        <p className="text-base font-semibold text-[var(--text-pri)]">&quot;{preview.title}&quot;</p>
        <p>Role: {capitalised(preview.role)}</p>
      </div>
      <div className="flex w-full flex-col gap-2">
        <Answers {...props} />
      </div>
    </InviteFrame>
  );
}
