// For owners and admins: the pending invitations and the active invite links, each with its
// copy and revoke buttons.
import { copyText } from "@/lib/util/clipboard";
import { buildInviteUrl } from "@/lib/host/host";
import { supabase } from "@/lib/backend/supabase";
import { toast } from "@/lib/toast/toastStore";
import { Icon } from "@/components/icons/Icon";
import { accessLabel } from "../model/access";
import { COPY_FAILED_TEXT } from "../model/inviteMessages";
import type { InviteLink, ProjectInvite } from "../data/collaboratorTypes";
import { CountPill, PanelIconButton, PanelSectionHeader } from "./PanelParts";
import { ShareLinkRow } from "./ShareLinkRow";

const shortDate = (iso: string) => new Date(iso).toLocaleDateString(undefined, { month: "short", day: "numeric" });

async function copyLink(token: string | undefined) {
  const copied = token ? await copyText(buildInviteUrl(token)) : false;
  toast(copied ? { title: "Invite link copied" } : { title: COPY_FAILED_TEXT, variant: "destructive" });
}

// A pending invitation's token is kept only as a hash, so copying its link issues it a fresh
// token; the link mailed earlier stops working.
async function copyPendingLink(inviteId: string) {
  const { data, error } = await supabase.rpc("issue_project_invite_token", { p_invite_id: inviteId });
  const token = (data as { token: string }[] | null)?.[0]?.token;
  if (error || !token) return void toast({ title: error?.message || "Failed to copy invite link", variant: "destructive" });
  await copyLink(token);
}

export function PendingInvitations({
  invites,
  inviteLinks,
  onRevokeInvite,
  onRevokeLink,
}: {
  invites: readonly ProjectInvite[];
  inviteLinks: readonly InviteLink[];
  onRevokeInvite: (id: string) => void;
  onRevokeLink: (id: string) => void;
}) {
  return (
    <>
      <PanelSectionHeader trailing={<CountPill count={invites.length} />}>PENDING</PanelSectionHeader>
      <ul className="flex flex-col" style={{ gap: 6 }}>
        {invites.map((invite) => (
          <li key={invite.id} className="flex items-center" style={{ height: 52, gap: 8 }}>
            <span className="flex min-w-0 flex-1 flex-col">
              <span className="truncate" style={{ fontSize: 13, color: "var(--text-pri)" }}>
                {invite.email}
              </span>
              <span className="flex items-center" style={{ gap: 4, fontSize: 12, color: "var(--text-ter)" }}>
                {accessLabel(invite.role, invite.page_permissions)}
                <Icon name="clock" size="xs" />
                Expires {shortDate(invite.expires_at)}
              </span>
            </span>
            <PanelIconButton label="Copy invite link" onClick={() => void copyPendingLink(invite.id)}>
              <Icon name="copy" size="sm" />
            </PanelIconButton>
            <PanelIconButton label="Revoke invite" destructive onClick={() => onRevokeInvite(invite.id)}>
              <Icon name="x" size="sm" />
            </PanelIconButton>
          </li>
        ))}
      </ul>
      <PanelSectionHeader trailing={<CountPill count={inviteLinks.length} />}>INVITE LINKS</PanelSectionHeader>
      <div className="flex flex-col" style={{ gap: 6 }}>
        {inviteLinks.map((link) => (
          <ShareLinkRow
            key={link.id}
            title={
              <span className="inline-flex items-center" style={{ gap: 6 }}>
                <Icon name="link" size="xs" />
                {accessLabel(link.role, link.page_permissions)} link
              </span>
            }
            meta={link.expires_at ? `Expires ${shortDate(link.expires_at)}` : `${link.uses_count} joined`}
            isActive={link.is_active}
            leadingActions={
              <>
                {link.token ? (
                  <PanelIconButton label="Copy invite link" onClick={() => void copyLink(link.token)}>
                    <Icon name="copy" size="sm" />
                  </PanelIconButton>
                ) : null}
                <PanelIconButton label="Revoke invite link" destructive onClick={() => onRevokeLink(link.id)}>
                  <Icon name="trash-2" size="sm" />
                </PanelIconButton>
              </>
            }
          />
        ))}
      </div>
    </>
  );
}
