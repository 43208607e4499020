// The classic table's cast cell: the linked characters as chips, and a popover to link, unlink,
// add a new character to the project and link it, or remove a member from the project.
import { useEffect, useRef, useState } from "react";

import { Icon } from "@/components/icons/Icon";
import type { CastMember } from "@/features/people/data/useProjectCast";
import { CellPopover } from "../editors/CellPopover";
import type { CastPickerProps } from "../editors/CastPicker";

const FOCUS_DELAY_MS = 50;

const sameName = (a: string, b: string) => a.trim().toLowerCase() === b.trim().toLowerCase();

export function CastTagPicker({
  linkedIds,
  cast,
  onLink,
  onUnlink,
  onCreateAndLink,
  onDeleteFromProject,
}: Omit<CastPickerProps, "disabled">) {
  const [open, setOpen] = useState(false);
  const [search, setSearch] = useState("");
  const field = useRef<HTMLInputElement>(null);
  const linked = new Set(linkedIds);
  const linkedMembers = cast.filter((member) => linked.has(member.id));
  const names = linkedMembers.map((member) => member.character_name).join(", ");

  useEffect(() => {
    if (!open) return;
    setSearch("");
    const timer = setTimeout(() => field.current?.focus(), FOCUS_DELAY_MS);
    return () => clearTimeout(timer);
  }, [open]);

  const typed = search.toLowerCase();
  const listed = cast.filter(
    (member) =>
      (!member.is_archived || linked.has(member.id)) &&
      (member.character_name.toLowerCase().includes(typed) || (member.actor_name ?? "").toLowerCase().includes(typed)),
  );
  const canAdd = search.trim() !== "" && !cast.some((member) => sameName(member.character_name, search));
  const toggle = (member: CastMember) => (linked.has(member.id) ? onUnlink(member.id) : onLink(member.id));
  const add = () => {
    onCreateAndLink(search.trim());
    setSearch("");
  };
  const enter = () => {
    if (canAdd) return add();
    const match = cast.find((member) => !linked.has(member.id) && sameName(member.character_name, search));
    if (match) onLink(match.id);
  };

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
          title={names || undefined}
          className="flex w-full min-w-0 flex-wrap items-center gap-1 rounded px-1 py-0.5 text-left text-sm hover:bg-muted"
        >
          {linkedMembers.length === 0 ? <span className="text-muted-foreground/60">Cast</span> : null}
          {/* The chips wrap, and a name longer than the column breaks between its words, so every
              character stays readable; the row grows to hold them. */}
          {linkedMembers.map((member) => (
            <span key={member.id} className="max-w-full break-words rounded-full bg-muted px-2 py-0.5 text-xs">
              {member.character_name}
            </span>
          ))}
        </button>
      )}
      align="start"
      className="flex w-56 flex-col gap-2 p-2"
    >
      {linkedMembers.length > 0 ? (
        <div className="flex flex-wrap gap-1">
          {linkedMembers.map((member) => (
            <span key={member.id} className="flex items-center gap-1 rounded-full bg-muted py-0.5 pl-2 pr-1 text-xs">
              {member.character_name}
              <button type="button" aria-label={`Unlink ${member.character_name}`} onClick={() => onUnlink(member.id)}>
                <Icon name="x" size="xs" />
              </button>
            </span>
          ))}
        </div>
      ) : null}
      <input
        ref={field}
        aria-label="Search or add character"
        placeholder="Search or add character..."
        value={search}
        onChange={(event) => setSearch(event.target.value)}
        onKeyDown={(event) => {
          if (event.key !== "Enter") return;
          event.preventDefault();
          enter();
        }}
        className="h-8 rounded-md border border-input bg-background px-2 text-sm outline-none"
      />
      <ul className="flex max-h-48 flex-col overflow-y-auto">
        {canAdd ? (
          <li>
            <button type="button" onClick={add} className="w-full rounded px-2 py-1 text-left text-sm hover:bg-muted">
              Add &quot;{search.trim()}&quot; to project
            </button>
          </li>
        ) : null}
        {listed.map((member) => (
          <li key={member.id} className="group/cast flex items-center">
            <button
              type="button"
              aria-pressed={linked.has(member.id)}
              onClick={() => toggle(member)}
              className="flex min-w-0 flex-1 items-center gap-1 rounded px-2 py-1 text-left text-sm hover:bg-muted"
            >
              {linked.has(member.id) ? <Icon name="check" size="xs" /> : null}
              <span className="truncate">{member.character_name}</span>
              {member.actor_name ? <span className="truncate text-muted-foreground">({member.actor_name})</span> : null}
            </button>
            <button
              type="button"
              title="Remove from project"
              aria-label={`Remove ${member.character_name} from the project`}
              onClick={() => onDeleteFromProject(member)}
              className="invisible rounded p-1 text-muted-foreground hover:text-destructive group-hover/cast:visible"
            >
              <Icon name="trash" size="xs" />
            </button>
          </li>
        ))}
        {listed.length === 0 && !canAdd && search === "" ? (
          <li className="px-2 py-1 text-sm text-muted-foreground">No cast members yet</li>
        ) : null}
      </ul>
    </CellPopover>
  );
}
