// The search field at the top of the cell editors' popovers: typing filters the options, Enter
// adds the typed text or picks the matching option, and a round button adds the typed text while
// it matches nothing.
import type { Ref } from "react";

import { Icon } from "@/components/icons/Icon";

export function SearchOrAddField({
  inputRef,
  search,
  label,
  addable,
  addLabel,
  addIcon,
  onSearch,
  onAdd,
  onEnterMatch,
}: {
  inputRef: Ref<HTMLInputElement>;
  search: string;
  label: string;
  addable: string | null;
  addLabel: string;
  addIcon: string;
  onSearch: (search: string) => void;
  onAdd: (text: string) => void;
  onEnterMatch: () => void;
}) {
  return (
    <div className="flex items-center gap-1">
      <input
        ref={inputRef}
        value={search}
        aria-label={label}
        placeholder="Search or add..."
        onChange={(event) => onSearch(event.target.value)}
        onKeyDown={(event) => {
          if (event.key !== "Enter") return;
          event.preventDefault();
          if (addable) onAdd(addable);
          else onEnterMatch();
        }}
        className="h-7 min-w-0 flex-1 rounded-md border border-input bg-background px-2 text-sm outline-none"
      />
      {addable ? (
        <button
          type="button"
          aria-label={addLabel}
          onClick={() => onAdd(addable)}
          className="inline-flex size-7 items-center justify-center rounded-full bg-primary text-primary-foreground"
        >
          <Icon name={addIcon} size="sm" />
        </button>
      ) : null}
    </div>
  );
}
