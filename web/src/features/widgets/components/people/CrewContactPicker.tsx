// "Add from crew": a searchable list of the crew not yet among the key contacts.
import { useState } from "react";

import { Button } from "@/components/primitives/Button";
import { Icon } from "@/components/icons/Icon";
import { Popover, PopoverContent, PopoverTrigger } from "@/components/primitives/Popover";
import { useCrewPicker } from "../../data/useCrewWidgets";
import { contactInitials, pickableCrew, type CrewPickerRow } from "../../model/crewGear";

export function CrewContactPicker({
  projectId,
  usedCrewIds,
  onPick,
}: {
  projectId: string;
  usedCrewIds: ReadonlySet<string>;
  onPick: (crew: CrewPickerRow) => void;
}) {
  const [open, setOpen] = useState(false);
  const [search, setSearch] = useState("");
  const crew = useCrewPicker(projectId, open);
  const all = crew.data ?? [];
  const choices = pickableCrew(all, usedCrewIds, search);
  return (
    <Popover open={open} onOpenChange={setOpen}>
      <PopoverTrigger asChild>
        <Button variant="secondary" size="sm" leadingIcon={<Icon name="plus" size="xs" />}>
          Add from crew
        </Button>
      </PopoverTrigger>
      <PopoverContent align="start" style={{ width: 256 }}>
        <input
          autoFocus
          value={search}
          onChange={(event) => setSearch(event.target.value)}
          placeholder="Search by name or role…"
          aria-label="Search by name or role…"
          className="mb-2 w-full rounded-md border border-border bg-transparent px-2 py-1 text-xs outline-none"
        />
        {choices.length === 0 ? (
          <p className="px-1 py-2 text-xs text-muted-foreground">
            {crew.isLoading ? "" : all.length === 0 ? "No crew members yet" : "No matches"}
          </p>
        ) : (
          <ul className="flex max-h-56 flex-col overflow-y-auto">
            {choices.map((row) => (
              <li key={row.id}>
                <button
                  type="button"
                  className="flex w-full items-center gap-2 rounded-md px-1.5 py-1 text-left text-xs hover:bg-muted"
                  onClick={() => {
                    onPick(row);
                    setSearch("");
                    setOpen(false);
                  }}
                >
                  <span className="flex size-6 shrink-0 items-center justify-center rounded-full bg-muted text-[10px] font-semibold">
                    {contactInitials(row.name)}
                  </span>
                  <span className="min-w-0 flex-1 truncate">{row.name}</span>
                  <span className="shrink-0 truncate text-muted-foreground">{row.role}</span>
                </button>
              </li>
            ))}
          </ul>
        )}
      </PopoverContent>
    </Popover>
  );
}
