// One person of the project: avatar with presence, their handle and name, and their access,
// which an owner or admin can change here.
import { Avatar } from "@/components/primitives/Avatar/Avatar";
import { Badge } from "@/components/primitives/Badge/Badge";
import { DropdownMenu, DropdownMenuContent, DropdownMenuTrigger } from "@/components/primitives/DropdownMenu";
import { Icon } from "@/components/icons/Icon";
import { accessLabel, withPageLevel, type PageAccess } from "../model/access";
import type { MemberEntry, Presence } from "../model/panelEntries";
import { RoleMenu } from "./RoleMenu";

const DOT: Record<Presence, { background: string; border: string }> = {
  online: { background: "var(--presence-online)", border: "var(--bg-surface)" },
  offline: { background: "var(--presence-offline)", border: "var(--bg-surface)" },
  unknown: { background: "transparent", border: "var(--presence-offline)" },
};

export interface CollaboratorRowProps {
  entry: MemberEntry;
  manageable: boolean;
  onChangeRole: (role: string) => void;
  onChangePermissions: (permissions: NonNullable<MemberEntry["pagePerms"]>, promoteToEditor: boolean) => void;
  onRemove: () => void;
}

export function CollaboratorRow({ entry, manageable, onChangeRole, onChangePermissions, onRemove }: CollaboratorRowProps) {
  const label = accessLabel(entry.role, entry.pagePerms);
  const changeLevel = (key: string, level: PageAccess) =>
    onChangePermissions(withPageLevel(entry.pagePerms, key, level), entry.role === "admin");
  return (
    <li
      className="flex items-center"
      data-presence={entry.presence}
      style={{
        height: 60,
        gap: 12,
        padding: "0 12px",
        borderRadius: "var(--radius-lg)",
        border: "1px solid var(--border-sub)",
        background: "var(--bg-surface)",
      }}
    >
      <span className="relative inline-flex">
        <Avatar id={entry.userId} name={entry.name} avatarUrl={entry.avatarUrl} size={36} />
        <span
          aria-hidden
          style={{
            position: "absolute",
            right: -1,
            bottom: -1,
            width: 10,
            height: 10,
            borderRadius: 999,
            background: DOT[entry.presence].background,
            border: `2px solid ${DOT[entry.presence].border}`,
          }}
        />
      </span>
      <span className="flex min-w-0 flex-1 flex-col">
        <span className="truncate" style={{ fontSize: 14, fontWeight: 500, color: "var(--text-pri)" }}>
          {entry.username ? `@${entry.username}` : entry.name}
          {entry.isMe ? " (you)" : ""}
        </span>
        {entry.username ? <span style={{ fontSize: 12, color: "var(--text-ter)" }}>{entry.name}</span> : null}
      </span>
      {entry.role === "owner" ? (
        <Badge tone="accent">Project Owner</Badge>
      ) : manageable ? (
        <DropdownMenu>
          <DropdownMenuTrigger asChild>
            <button
              type="button"
              aria-label={`Change role for ${entry.name}`}
              className="flex items-center justify-between"
              style={{ width: 104, fontSize: 13, color: "var(--text-sec)" }}
            >
              {label}
              <Icon name="chevron-down" size="sm" />
            </button>
          </DropdownMenuTrigger>
          <DropdownMenuContent align="end">
            <RoleMenu
              role={entry.role}
              permissions={entry.pagePerms}
              onChooseRole={onChangeRole}
              onChoosePageLevel={changeLevel}
              onRemove={onRemove}
            />
          </DropdownMenuContent>
        </DropdownMenu>
      ) : (
        <span style={{ fontSize: 13, color: "var(--text-sec)" }}>{label}</span>
      )}
    </li>
  );
}
