// The invitations the user sent that are still open, each revocable.
import { format } from "date-fns";

import { Badge } from "@/components/primitives/Badge/Badge";
import { Button } from "@/components/primitives/Button";
import { Icon } from "@/components/icons/Icon";
import { SettingsCard } from "@/features/workspaces/components/SettingsCard";
import type { OwnedInvite } from "../data/useOwnedProjectInvites";
import { settingsRoleLabel } from "../model/collaboratorLabels";
import { NO_CAPTURE } from "./tableLook";

type Props = { invites: readonly OwnedInvite[]; onRevoke: (invite: OwnedInvite) => void };

export function PendingInvitesCard({ invites, onRevoke }: Props) {
  return (
    <SettingsCard icon="mail" title={`Pending project invites (${invites.length})`}>
      <ul className="flex flex-col">
        {invites.map((invite) => (
          <li
            key={invite.invite_id}
            className="flex items-center"
            style={{ gap: 10, padding: "8px 0", borderTop: "1px solid var(--border-sub)", fontSize: 13 }}
          >
            <div className="flex min-w-0 flex-1 flex-col" style={{ gap: 2 }}>
              <div className="flex items-center" style={{ gap: 8 }}>
                <span className={`truncate ${NO_CAPTURE}`} style={{ color: "var(--text-pri)" }}>
                  {invite.email}
                </span>
                <Badge tone={invite.role === "admin" ? "accent" : "neutral"}>{settingsRoleLabel(invite.role)}</Badge>
              </div>
              <div className="flex items-center" style={{ gap: 8, fontSize: 12, color: "var(--text-sec)" }}>
                <span className="truncate">{invite.project_title}</span>
                <span className="flex items-center" style={{ gap: 4 }}>
                  <Icon name="clock" size="xs" />
                  Expires {format(new Date(invite.expires_at), "MMM d")}
                </span>
              </div>
            </div>
            <Button variant="secondary" size="sm" onClick={() => onRevoke(invite)}>
              Revoke
            </Button>
          </li>
        ))}
      </ul>
    </SettingsCard>
  );
}
