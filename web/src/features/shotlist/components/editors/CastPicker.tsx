// The cast cell: the linked members as avatars, and a popover to link, unlink, add a member to
// the project and link them, or remove a member from the project (after asking).
import { Icon } from "@/components/icons/Icon";
import { useEffect, useRef, useState } from "react";

import { Avatar } from "@/components/primitives/Avatar/Avatar";
import { castMemberLabel, type CastMember } from "@/features/people/data/useProjectCast";
import { cn } from "@/lib/util/cn";
import { FIELD_TRIGGER_CLASS } from "../table/TableGrid";
import { CellPopover } from "./CellPopover";
import { OptionRow } from "./OptionRow";
import { SearchOrAddField } from "./SearchOrAddField";

const FOCUS_DELAY_MS = 30;
const SHOWN_AVATARS = 4;

export function CastAvatarStack({ members }: { members: readonly CastMember[] }) {
  return (
    <span className="flex items-center">
      {members.slice(0, SHOWN_AVATARS).map((member, index) => (
        <span
          key={member.id}
          tabIndex={0}
          aria-label={castMemberLabel(member)}
          title={castMemberLabel(member)}
          style={{ marginLeft: index === 0 ? 0 : -8 }}
        >
          <Avatar id={member.id} name={member.character_name} avatarUrl={member.photo_url} size={24} />
        </span>
      ))}
      {members.length > SHOWN_AVATARS ? (
        <span className="ml-1 text-xs text-muted-foreground">+{members.length - SHOWN_AVATARS}</span>
      ) : null}
    </span>
  );
}

export interface CastPickerProps {
  linkedIds: readonly string[];
  cast: readonly CastMember[];
  onLink: (castId: string) => void;
  onUnlink: (castId: string) => void;
  onCreateAndLink: (characterName: string) => void;
  /** Asks before the member leaves the project. */
  onDeleteFromProject: (member: CastMember) => void;
  disabled?: boolean;
}

export function CastPicker({ linkedIds, cast, onLink, onUnlink, onCreateAndLink, onDeleteFromProject, disabled }: CastPickerProps) {
  const [open, setOpen] = useState(false);
  const [search, setSearch] = useState("");
  const field = useRef<HTMLInputElement>(null);
  const linked = new Set(linkedIds);
  const linkedMembers = cast.filter((member) => linked.has(member.id));

  useEffect(() => {
    if (!open) return;
    setSearch("");
    const timer = setTimeout(() => field.current?.focus(), FOCUS_DELAY_MS);
    return () => clearTimeout(timer);
  }, [open]);

  if (disabled) return linkedMembers.length > 0 ? <CastAvatarStack members={linkedMembers} /> : null;

  const needle = search.trim().toLowerCase();
  const listed = cast
    .filter((member) => !member.is_archived || linked.has(member.id))
    .filter(
      (member) =>
        needle === "" || member.character_name.toLowerCase().includes(needle) || (member.actor_name ?? "").toLowerCase().includes(needle),
    )
    .sort((a, b) => Number(linked.has(b.id)) - Number(linked.has(a.id)));
  const addable = needle !== "" && !cast.some((member) => member.character_name.trim().toLowerCase() === needle) ? search.trim() : null;
  const toggle = (member: CastMember) => (linked.has(member.id) ? onUnlink(member.id) : onLink(member.id));
  const add = (name: string) => {
    onCreateAndLink(name);
    setSearch("");
  };
  const names = linkedMembers.map((member) => member.character_name).join(", ");

  return (
    <CellPopover
      open={open}
      onOpenChange={setOpen}
      trigger={(anchor) => (
        <button
          ref={anchor}
          type="button"
          aria-label={names ? `Cast: ${names}` : "Cast"}
          aria-haspopup="dialog"
          aria-expanded={open}
          onClick={() => setOpen(true)}
          className={FIELD_TRIGGER_CLASS}
        >
          {linkedMembers.length > 0 ? (
            <CastAvatarStack members={linkedMembers} />
          ) : (
            <Icon name="user-plus" size="md" className="text-muted-foreground opacity-0 group-hover/row:opacity-100" />
          )}
        </button>
      )}
      align="start"
      style={{ width: 191, minWidth: 0, padding: 8 }}
      onOpenAutoFocus={(event) => event.preventDefault()}
    >
      <SearchOrAddField
        inputRef={field}
        search={search}
        label="Search or add cast"
        addable={addable}
        addLabel={`Add ${addable} to the cast`}
        addIcon="user-plus"
        onSearch={setSearch}
        onAdd={add}
        onEnterMatch={() => {
          const exact = cast.find(
            (member) => member.character_name.trim().toLowerCase() === needle && (!member.is_archived || linked.has(member.id)),
          );
          if (exact) {
            toggle(exact);
            setSearch("");
          }
        }}
      />
      <div role="listbox" aria-label="Cast" className="mt-2 max-h-72 overflow-y-auto">
        {addable ? (
          <OptionRow onClick={() => add(addable)} leading={<Avatar id={addable} name={addable} size={20} />}>
            {addable}
          </OptionRow>
        ) : null}
        {listed.map((member) => (
          <OptionRow
            key={member.id}
            selected={linked.has(member.id)}
            onClick={() => toggle(member)}
            leading={<Avatar id={member.id} name={member.character_name} avatarUrl={member.photo_url} size={20} />}
            trailing={
              <button
                type="button"
                aria-label={`Remove ${member.character_name} from the project`}
                className={cn("hidden group-hover/option:inline-flex")}
                onClick={(event) => {
                  event.stopPropagation();
                  setOpen(false);
                  onDeleteFromProject(member);
                }}
              >
                <Icon name="trash" size="sm" />
              </button>
            }
          >
            {member.character_name}
            {member.actor_name ? <span className="text-muted-foreground"> ({member.actor_name})</span> : null}
          </OptionRow>
        ))}
        {listed.length === 0 && !addable ? (
          <p className="px-2 py-1.5 text-sm text-muted-foreground">{needle ? "No matches" : "No cast yet. Type a name to add one."}</p>
        ) : null}
      </div>
    </CellPopover>
  );
}
