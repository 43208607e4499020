// "Add cast member" / "Add crew member": a searchable list of the people not yet on the sheet,
// chosen with check boxes and added together.
import { useState } from "react";

import { Icon } from "@/components/icons/Icon";
import { Button } from "@/components/primitives/Button";
import { Checkbox } from "@/components/primitives/Checkbox";
import { Popover, PopoverContent, PopoverTrigger } from "@/components/primitives/Popover";

export interface AddablePerson {
  id: string;
  label: string;
  detail?: string;
}

export function AddPeoplePopover({
  label,
  people,
  emptyHint = "Everyone on the project is already added.",
  onAdd,
}: {
  label: string;
  people: AddablePerson[];
  emptyHint?: string;
  onAdd: (ids: string[]) => void;
}) {
  const [open, setOpen] = useState(false);
  const [query, setQuery] = useState("");
  const [chosen, setChosen] = useState<string[]>([]);
  const needle = query.trim().toLowerCase();
  const matching = people.filter(
    (person) => !needle || person.label.toLowerCase().includes(needle) || (person.detail ?? "").toLowerCase().includes(needle),
  );
  const toggle = (id: string) => setChosen((ids) => (ids.includes(id) ? ids.filter((other) => other !== id) : [...ids, id]));
  return (
    <Popover
      open={open}
      onOpenChange={(next) => {
        setOpen(next);
        if (!next) setChosen([]);
      }}
    >
      <PopoverTrigger asChild>
        <button type="button" className="cs-add-people" onClick={(event) => event.stopPropagation()}>
          <Icon name="plus" size="sm" /> {label}
        </button>
      </PopoverTrigger>
      <PopoverContent align="start" className="cs-add-people-panel" onClick={(event) => event.stopPropagation()}>
        {people.length === 0 ? (
          <p className="cs-empty">{emptyHint}</p>
        ) : (
          <>
            <input
              autoFocus
              className="cs-add-people-search"
              placeholder="Search…"
              aria-label="Search"
              value={query}
              onChange={(event) => setQuery(event.target.value)}
            />
            <div className="cs-add-people-list">
              {matching.length === 0 ? (
                <p className="cs-empty">No matches.</p>
              ) : (
                matching.map((person) => (
                  <label key={person.id} className="cs-add-people-row">
                    <Checkbox checked={chosen.includes(person.id)} onCheckedChange={() => toggle(person.id)} aria-label={person.label} />
                    <span>
                      <span className="cs-add-people-label">{person.label}</span>
                      {person.detail ? <span className="cs-add-people-detail">{person.detail}</span> : null}
                    </span>
                  </label>
                ))
              )}
            </div>
            <Button
              variant="primary"
              size="sm"
              className="w-full"
              disabled={chosen.length === 0}
              onClick={() => {
                onAdd(chosen);
                setChosen([]);
                setQuery("");
                setOpen(false);
              }}
            >
              {chosen.length === 0 ? "Select one or more" : `Add ${chosen.length} to callsheet`}
            </Button>
          </>
        )}
      </PopoverContent>
    </Popover>
  );
}
