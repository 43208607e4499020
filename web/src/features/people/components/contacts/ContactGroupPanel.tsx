// "Add to group": a small panel under a contact's row with every group, checked where it holds
// the contact; a click adds or removes it, "New group" makes a group with this contact waiting.
import type { ReactNode } from "react";

import { Icon } from "@/components/icons/Icon";
import { Popover, PopoverAnchor, PopoverContent } from "@/components/primitives/Popover";
import type { ContactGroup } from "../../model/contactFilters";

export interface ContactGroupPanelProps {
  open: boolean;
  onOpenChange: (open: boolean) => void;
  groups: readonly ContactGroup[];
  memberOf: ReadonlySet<string>;
  onToggle: (groupId: string, member: boolean) => void;
  onNewGroup: () => void;
  children: ReactNode;
}

export function ContactGroupPanel({ open, onOpenChange, groups, memberOf, onToggle, onNewGroup, children }: ContactGroupPanelProps) {
  return (
    // Not modal: a click elsewhere on the page closes the panel and still does what it was for.
    <Popover modal={false} open={open} onOpenChange={onOpenChange}>
      <PopoverAnchor asChild>{children}</PopoverAnchor>
      <PopoverContent align="end" style={{ width: 240 }} aria-label="Groups">
        {groups.length === 0 ? <p className="m-0 px-2 py-1.5 text-sm text-[var(--text-ter)]">No groups yet</p> : null}
        {groups.map((group) => {
          const member = memberOf.has(group.id);
          return (
            <button
              key={group.id}
              type="button"
              role="menuitemcheckbox"
              aria-checked={member}
              className="flex w-full items-center gap-2 rounded px-2 py-1.5 text-left text-sm hover:bg-[var(--bg-hover)]"
              onClick={() => onToggle(group.id, member)}
            >
              <span className="inline-flex w-4">{member ? <Icon name="check" size="sm" /> : null}</span>
              <span className="min-w-0 flex-1 truncate">{group.name}</span>
            </button>
          );
        })}
        <div className="my-1" style={{ borderTop: "1px solid var(--border)" }} />
        <button
          type="button"
          className="flex w-full items-center gap-2 rounded px-2 py-1.5 text-left text-sm hover:bg-[var(--bg-hover)]"
          onClick={onNewGroup}
        >
          <Icon name="plus" size="sm" />
          New group
        </button>
      </PopoverContent>
    </Popover>
  );
}
