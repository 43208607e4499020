// The contacts page's left panel: the fixed filters with their counts, the user's groups with
// their menus, and the buttons that make a group and open the smart import.
import { Icon } from "@/components/icons/Icon";
import { Button } from "@/components/primitives/Button";
import { DropdownMenu, DropdownMenuContent, DropdownMenuItem, DropdownMenuTrigger } from "@/components/primitives/DropdownMenu";
import { UtilitySidebar, UtilitySidebarItem } from "@/components/primitives/UtilitySidebar";
import { FIXED_FILTERS, memberCountText, type ContactFilter, type ContactGroup, type FixedFilterKind } from "../../model/contactFilters";

const FILTER_ICONS: Record<FixedFilterKind, string> = { all: "users", favorites: "star", cast: "drama", crew: "clapperboard" };

export interface ContactsSidebarProps {
  total: number;
  counts: Record<FixedFilterKind, number>;
  groups: readonly ContactGroup[];
  filter: ContactFilter;
  onFilter: (filter: ContactFilter) => void;
  onRenameGroup: (group: ContactGroup) => void;
  onDeleteGroup: (group: ContactGroup) => void;
  onNewGroup: () => void;
  onImport: () => void;
}

function GroupMenu({ group, onRename, onDelete }: { group: ContactGroup; onRename: () => void; onDelete: () => void }) {
  return (
    <DropdownMenu>
      <DropdownMenuTrigger asChild>
        <button type="button" aria-label={`Actions for ${group.name}`} className="rounded p-0.5 hover:bg-[var(--bg-hover)]">
          <Icon name="more-horizontal" size="sm" />
        </button>
      </DropdownMenuTrigger>
      <DropdownMenuContent align="end">
        <DropdownMenuItem onSelect={onRename}>Rename</DropdownMenuItem>
        <DropdownMenuItem onSelect={onDelete}>Delete</DropdownMenuItem>
      </DropdownMenuContent>
    </DropdownMenu>
  );
}

export function ContactsSidebar({
  total,
  counts,
  groups,
  filter,
  onFilter,
  onRenameGroup,
  onDeleteGroup,
  onNewGroup,
  onImport,
}: ContactsSidebarProps) {
  return (
    <UtilitySidebar
      icon={<Icon name="contacts" size="sm" />}
      title="Contacts"
      count={total}
      footer={
        <>
          <Button variant="secondary" size="sm" leadingIcon={<Icon name="plus" size="sm" />} onClick={onNewGroup}>
            New group
          </Button>
          <Button variant="ai" size="sm" leadingIcon={<Icon name="sparkles" size="sm" />} onClick={onImport}>
            AI import
          </Button>
        </>
      }
    >
      {FIXED_FILTERS.map((entry) => (
        <UtilitySidebarItem
          key={entry.kind}
          active={filter.kind === entry.kind}
          onSelect={() => onFilter({ kind: entry.kind })}
          ariaLabel={`Show ${entry.label}`}
          icon={<Icon name={FILTER_ICONS[entry.kind]} size="sm" />}
          label={entry.label}
          sublabel={counts[entry.kind]}
        />
      ))}
      <p className="mb-1 mt-4 px-2.5 text-xs font-semibold uppercase text-[var(--text-ter)]">Groups</p>
      {groups.length === 0 ? <p className="m-0 px-2.5 text-sm text-[var(--text-ter)]">No groups yet. Create one below.</p> : null}
      {groups.map((group) => (
        <UtilitySidebarItem
          key={group.id}
          active={filter.kind === "group" && filter.groupId === group.id}
          onSelect={() => onFilter({ kind: "group", groupId: group.id })}
          ariaLabel={`Select group ${group.name}`}
          icon={<Icon name="folder" size="sm" />}
          label={group.name}
          sublabel={memberCountText(group.memberIds.length)}
          trailing={<GroupMenu group={group} onRename={() => onRenameGroup(group)} onDelete={() => onDeleteGroup(group)} />}
        />
      ))}
    </UtilitySidebar>
  );
}
