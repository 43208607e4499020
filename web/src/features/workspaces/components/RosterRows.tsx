// One row of the workspace roster: a member with their role, or a pending invitation.
import { Avatar } from "@/components/primitives/Avatar/Avatar";
import { Badge } from "@/components/primitives/Badge/Badge";
import { Button } from "@/components/primitives/Button/Button";
import { Icon } from "@/components/icons/Icon";
import { nameOrFallback } from "@/features/account/identity/model/names";
import { workspaceRoleLabel, type PendingWorkspaceInvite, type WorkspaceMember } from "../model/rosterModel";
import { RoleSelect } from "./RoleSelect";

const ROW = { gap: 12, minHeight: 48, padding: "8px 0" } as const;

export function memberName(member: WorkspaceMember): string {
  return nameOrFallback(member.profile.display_name, "Workspace member");
}

export function MemberRow({
  member,
  isMe,
  manageable,
  onChangeRole,
  onRemove,
}: {
  member: WorkspaceMember;
  isMe: boolean;
  manageable: boolean;
  onChangeRole: (role: string) => void;
  onRemove: () => void;
}) {
  const name = memberName(member);
  const username = member.profile.username;
  const privileged = member.role === "owner" || member.role === "admin";
  return (
    <li className="flex items-center" style={ROW}>
      <Avatar id={member.user_id} name={name} avatarUrl={member.profile.avatar_url} size={32} />
      <span className="flex min-w-0 flex-1 flex-col">
        <span className="truncate" style={{ fontWeight: 500, color: "var(--text-pri)" }}>
          {name}
          {isMe ? " (you)" : ""}
        </span>
        {username && username !== name ? <span style={{ fontSize: 12, color: "var(--text-ter)" }}>@{username}</span> : null}
      </span>
      {manageable ? (
        <>
          <RoleSelect value={member.role} onChange={onChangeRole} label={`Role for ${name}`} />
          <Button variant="ghost" size="sm" aria-label={`Remove ${name}`} onClick={onRemove}>
            <Icon name="trash-2" size="sm" />
          </Button>
        </>
      ) : (
        <Badge tone={privileged ? "accent" : "neutral"} solid={member.role === "owner"}>
          {workspaceRoleLabel(member.role)}
        </Badge>
      )}
    </li>
  );
}

export function PendingRow({ invite, canCancel, onCancel }: { invite: PendingWorkspaceInvite; canCancel: boolean; onCancel: () => void }) {
  return (
    <li className="flex items-center" style={ROW}>
      <span style={{ opacity: 0.8 }}>
        <Avatar id={invite.email} name={invite.email} size={32} />
      </span>
      <span className="flex min-w-0 flex-1 flex-col">
        <span className="truncate" style={{ color: "var(--text-pri)" }}>
          {invite.email}
        </span>
        <span style={{ fontSize: 12, color: "var(--text-ter)" }}>Invitation sent</span>
      </span>
      <Badge tone={invite.role === "admin" ? "accent" : "neutral"}>{workspaceRoleLabel(invite.role)}</Badge>
      <Badge tone="warning" dot>
        Pending
      </Badge>
      {canCancel ? (
        <Button variant="ghost" size="sm" aria-label={`Cancel invitation to ${invite.email}`} onClick={onCancel}>
          <Icon name="x" size="sm" />
        </Button>
      ) : null}
    </li>
  );
}
