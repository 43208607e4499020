// A role field with the crew-role suggestions: focusing or typing lists the roles that contain
// the text (the current one checked); a click picks one, and any typed text stays a custom role.
import { useState } from "react";

import { Icon } from "@/components/icons/Icon";
import { Input } from "@/components/primitives/Input";
import { CREW_ROLES } from "../model/crewRoles";

export interface RoleSuggestInputProps {
  label: string;
  value: string;
  onChange: (role: string) => void;
  placeholder?: string;
  emptyText: string;
}

export function RoleSuggestInput({ label, value, onChange, placeholder, emptyText }: RoleSuggestInputProps) {
  const [open, setOpen] = useState(false);
  const typed = value.trim().toLowerCase();
  const matches = CREW_ROLES.filter((role) => role.toLowerCase().includes(typed));
  return (
    <div className="relative">
      <Input
        label={label}
        value={value}
        placeholder={placeholder}
        autoComplete="off"
        role="combobox"
        aria-expanded={open}
        onFocus={() => setOpen(true)}
        onBlur={() => setOpen(false)}
        onChange={(event) => {
          onChange(event.target.value);
          setOpen(true);
        }}
        onKeyDown={(event) => {
          if (event.key === "Escape" && open) {
            event.stopPropagation();
            setOpen(false);
          }
          if (event.key === "Enter") setOpen(false);
        }}
      />
      {open ? (
        <ul
          role="listbox"
          aria-label={`${label} suggestions`}
          className="absolute left-0 right-0 z-50 mt-1 max-h-48 overflow-y-auto rounded-md p-1 shadow-lg"
          style={{ background: "var(--bg-elevated)", border: "1px solid var(--border)" }}
        >
          {matches.length === 0 ? (
            <li className="px-2 py-1.5 text-sm text-[var(--text-ter)]">{emptyText}</li>
          ) : (
            matches.map((role) => (
              <li
                key={role}
                role="option"
                aria-selected={role === value}
                className="flex cursor-pointer items-center gap-2 rounded px-2 py-1.5 text-sm hover:bg-[var(--bg-hover)]"
                // Picked before the field's blur closes the list.
                onMouseDown={(event) => {
                  event.preventDefault();
                  onChange(role);
                  setOpen(false);
                }}
              >
                <span className="inline-flex w-4">{role === value ? <Icon name="check" size="sm" /> : null}</span>
                {role}
              </li>
            ))
          )}
        </ul>
      ) : null}
    </div>
  );
}
