// "From contacts" in the add forms: a searchable list of the user's saved contacts, favourites
// first, and a star that marks the chosen one as a favourite.
import { useState } from "react";

import { Icon } from "@/components/icons/Icon";
import { Button } from "@/components/primitives/Button";
import { Input } from "@/components/primitives/Input";
import { Popover, PopoverContent, PopoverTrigger } from "@/components/primitives/Popover";
import { pickerContacts, type ContactChoice } from "../model/contactChoice";

export function ContactPicker({
  contacts,
  chosenId,
  onPick,
  onToggleFavorite,
}: {
  contacts: readonly ContactChoice[];
  chosenId: string | null;
  onPick: (contact: ContactChoice) => void;
  onToggleFavorite: (contact: ContactChoice) => void;
}) {
  const [open, setOpen] = useState(false);
  const [search, setSearch] = useState("");
  const chosen = contacts.find((contact) => contact.id === chosenId) ?? null;
  const listed = pickerContacts(contacts, search);
  return (
    <div className="flex flex-col gap-1">
      <span className="text-sm font-medium">From contacts</span>
      <div className="flex items-center gap-2">
        <Popover open={open} onOpenChange={setOpen}>
          <PopoverTrigger asChild>
            <Button variant="secondary" size="sm" className="flex-1 justify-start">
              {chosen?.full_name || "Select contact..."}
            </Button>
          </PopoverTrigger>
          <PopoverContent align="start" className="w-72 p-2">
            <Input
              search
              placeholder="Search contacts..."
              aria-label="Search contacts..."
              value={search}
              onChange={(event) => setSearch(event.target.value)}
            />
            <ul className="mt-2 max-h-60 overflow-y-auto">
              {listed.length === 0 ? <li className="px-2 py-1 text-sm text-[var(--text-ter)]">No contacts found</li> : null}
              {listed.map((contact) => (
                <li key={contact.id}>
                  <button
                    type="button"
                    className="flex w-full items-center gap-2 rounded px-2 py-1 text-left text-sm hover:bg-[var(--bg-hover)]"
                    onClick={() => {
                      onPick(contact);
                      setOpen(false);
                    }}
                  >
                    {contact.is_favorite ? <Icon name="star" size="sm" aria-label="Favorite" /> : null}
                    <span className="min-w-0 flex-1 truncate">{contact.full_name}</span>
                    {contact.default_role ? <span className="text-xs text-[var(--text-ter)]">{contact.default_role}</span> : null}
                  </button>
                </li>
              ))}
            </ul>
          </PopoverContent>
        </Popover>
        {chosen ? (
          <button
            type="button"
            aria-label={chosen.is_favorite ? "Unfavorite contact" : "Favorite contact"}
            className="inline-flex size-8 items-center justify-center rounded hover:bg-[var(--bg-hover)]"
            onClick={() => onToggleFavorite(chosen)}
          >
            <Icon name="star" size="sm" className={chosen.is_favorite ? "text-[var(--warning)]" : "text-[var(--text-ter)]"} />
          </button>
        ) : null}
      </div>
    </div>
  );
}
