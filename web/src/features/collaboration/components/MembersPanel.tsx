// The panel an avatar stack opens: who is in the project, who is online, and for administrators
// an invite row.
import { Badge } from "@/components/primitives/Badge/Badge";
import { Button } from "@/components/primitives/Button";
import { ROLE_LABELS, type AvatarMember, type InviteRole } from "../model/avatarMember";
import { InviteRow } from "./InviteRow";
import { MemberAvatar } from "./MemberAvatar";

export interface MembersPanelProps {
  members: readonly AvatarMember[];
  panelTitle?: string;
  projectTitle?: string;
  isAdmin: boolean;
  onInvite?: (text: string, role: InviteRole) => void;
  onClose: () => void;
}

function LegendDot({ online }: { online: boolean }) {
  return (
    <span
      aria-hidden
      className="inline-block rounded-full"
      style={{ width: 8, height: 8, background: online ? "var(--presence-online)" : "var(--presence-offline)" }}
    />
  );
}

function MemberRow({ member }: { member: AvatarMember }) {
  return (
    <li className="flex items-center" style={{ gap: 10, padding: "6px 0" }}>
      <MemberAvatar member={member} size={32} />
      <span className="flex min-w-0 flex-1 flex-col">
        <span className="truncate" style={{ fontSize: 13, fontWeight: 500, color: "var(--text-pri)" }}>
          {member.username ? `@${member.username}` : member.name}
          {member.isMe ? " (you)" : ""}
        </span>
        {member.username ? (
          <span className="truncate" style={{ fontSize: 12, color: "var(--text-ter)" }}>
            {member.name}
          </span>
        ) : null}
      </span>
      {member.role ? <Badge palette="neutral">{ROLE_LABELS[member.role]}</Badge> : null}
      {typeof member.isOnline === "boolean" ? (
        <span className="flex items-center" style={{ gap: 4, fontSize: 12, color: "var(--text-sec)" }}>
          <LegendDot online={member.isOnline} />
          {member.isOnline ? "Online" : "Offline"}
        </span>
      ) : null}
    </li>
  );
}

export function MembersPanel({ members, panelTitle, projectTitle, isAdmin, onInvite, onClose }: MembersPanelProps) {
  const online = members.filter((member) => member.isOnline === true).length;
  return (
    <div className="flex flex-col" style={{ gap: 12 }}>
      <div className="flex items-start" style={{ gap: 8 }}>
        <div className="flex min-w-0 flex-1 flex-col">
          <span className="flex items-center" style={{ gap: 8, fontSize: 14, fontWeight: 600, color: "var(--text-pri)" }}>
            {panelTitle ?? "Collaborators"}
            {online > 0 ? <Badge palette="success">{`${online} online`}</Badge> : null}
          </span>
          {projectTitle ? (
            <span className="truncate" style={{ fontSize: 12, color: "var(--text-ter)" }}>
              {projectTitle}
            </span>
          ) : null}
        </div>
        <Button variant="ghost" size="sm" onClick={onClose}>
          Close
        </Button>
      </div>
      {isAdmin ? <InviteRow onInvite={onInvite} /> : null}
      <div className="flex items-center justify-between" style={{ fontSize: 12, color: "var(--text-sec)" }}>
        <span style={{ fontWeight: 600 }}>{`Members (${members.length})`}</span>
        <span className="flex items-center" style={{ gap: 10 }}>
          <span className="flex items-center" style={{ gap: 4 }}>
            <LegendDot online />
            Online
          </span>
          <span className="flex items-center" style={{ gap: 4 }}>
            <LegendDot online={false} />
            Offline
          </span>
        </span>
      </div>
      <ul className="flex flex-col" style={{ maxHeight: 360, overflowY: "auto" }}>
        {members.map((member) => (
          <MemberRow key={member.id} member={member} />
        ))}
      </ul>
    </div>
  );
}
