// A row of overlapping avatars with the count of those that do not fit; as a popover trigger it
// opens the members panel, else it calls its open and add actions.
import { useState } from "react";

import { Icon } from "@/components/icons/Icon";
import { Popover, PopoverContent, PopoverTrigger } from "@/components/primitives/Popover";
import { cn } from "@/lib/util/cn";
import type { AvatarMember, InviteRole } from "../model/avatarMember";
import { MemberAvatar, MoreCircle } from "./MemberAvatar";
import { MembersPanel } from "./MembersPanel";

export interface AvatarGroupProps {
  members: readonly AvatarMember[];
  max?: number;
  size?: number;
  showAddTrigger?: boolean;
  onOpen?: () => void;
  onAdd?: () => void;
  label?: string;
  className?: string;
  showPopover?: boolean;
  projectTitle?: string;
  isAdmin?: boolean;
  onInvite?: (text: string, role: InviteRole) => void;
  panelTitle?: string;
}

function Circles({ members, max, size }: { members: readonly AvatarMember[]; max: number; size: number }) {
  const hidden = members.length - max;
  return (
    <span className="inline-flex items-center">
      {members.slice(0, max).map((member, index) => (
        <MemberAvatar key={member.id} member={member} size={size} style={index === 0 ? undefined : { marginLeft: -8 }} />
      ))}
      {hidden > 0 ? <MoreCircle count={hidden} size={size} /> : null}
    </span>
  );
}

function PlusCircle({ size }: { size: number }) {
  return (
    <span
      aria-hidden
      className="inline-flex shrink-0 items-center justify-center rounded-full"
      style={{ width: size, height: size, marginLeft: 4, border: "1px dashed var(--border-sub)", color: "var(--text-sec)" }}
    >
      <Icon name="plus" size="sm" />
    </span>
  );
}

export function AvatarGroup({
  members,
  max = 4,
  size = 28,
  showAddTrigger = true,
  onOpen,
  onAdd,
  label = "Manage collaborators",
  className,
  showPopover = false,
  projectTitle,
  isAdmin = false,
  onInvite,
  panelTitle,
}: AvatarGroupProps) {
  const [open, setOpen] = useState(false);
  if (showPopover) {
    return (
      <Popover open={open} onOpenChange={setOpen} modal={false}>
        <PopoverTrigger asChild>
          <button type="button" aria-label={label} className={cn("inline-flex items-center", className)}>
            <Circles members={members} max={max} size={size} />
            {showAddTrigger ? <PlusCircle size={size} /> : null}
          </button>
        </PopoverTrigger>
        <PopoverContent side="bottom" align="end" style={{ width: 400 }}>
          <MembersPanel
            members={members}
            panelTitle={panelTitle}
            projectTitle={projectTitle}
            isAdmin={isAdmin}
            onInvite={onInvite}
            onClose={() => setOpen(false)}
          />
        </PopoverContent>
      </Popover>
    );
  }
  return (
    <span className={cn("inline-flex items-center", className)}>
      <button type="button" aria-label={label} className="inline-flex items-center" onClick={onOpen}>
        <Circles members={members} max={max} size={size} />
      </button>
      {showAddTrigger ? (
        <button type="button" aria-label="Add collaborator" className="inline-flex" onClick={onAdd ?? onOpen}>
          <PlusCircle size={size} />
        </button>
      ) : null}
    </span>
  );
}
