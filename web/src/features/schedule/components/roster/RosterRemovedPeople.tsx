// The people taken off the day, folded under their count, each with "Include" to call them again.
import { useState } from "react";

import { Icon } from "@/components/icons/Icon";

export function RosterRemovedPeople(props: { people: readonly { id: string; name: string }[]; onInclude(id: string): void }) {
  const [open, setOpen] = useState(false);
  if (props.people.length === 0) return null;
  return (
    <div className="mt-2 rounded-md border border-dashed border-border">
      <button
        type="button"
        aria-expanded={open}
        className="flex w-full items-center gap-1 px-2 py-1.5 text-xs text-muted-foreground"
        onClick={() => setOpen((current) => !current)}
      >
        <Icon name="chevron-right" size="xs" className={open ? "rotate-90" : undefined} />
        {`Removed from this day (${props.people.length})`}
      </button>
      {open && (
        <ul className="space-y-1 px-2 pb-2">
          {props.people.map((person) => (
            <li key={person.id} className="flex items-center gap-2 text-xs">
              <span className="flex-1 truncate line-through">{person.name}</span>
              <button
                type="button"
                className="inline-flex items-center gap-1 rounded px-1 hover:bg-muted"
                onClick={() => props.onInclude(person.id)}
              >
                <Icon name="plus" size="xs" /> Include
              </button>
            </li>
          ))}
        </ul>
      )}
    </div>
  );
}
