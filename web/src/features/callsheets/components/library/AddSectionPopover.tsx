// "Add section": every kind the sheet may still take, in registry order.
import { useState } from "react";

import { Icon } from "@/components/icons/Icon";
import { Popover, PopoverContent, PopoverTrigger } from "@/components/primitives/Popover";
import { kebabNameOf } from "@/lib/icons/iconNames";

import { addableKinds } from "../../model/blockLibrary";
import { BLOCK_REGISTRY, type CallsheetLayout } from "../../model/layout";

export function AddSectionPopover({ layout, onAddBlock }: { layout: CallsheetLayout; onAddBlock: (kind: string) => void }) {
  const [open, setOpen] = useState(false);
  return (
    <Popover open={open} onOpenChange={setOpen}>
      <PopoverTrigger asChild>
        <button
          type="button"
          className="flex w-full items-center justify-center gap-2 rounded-md border border-dashed py-2 text-sm text-[var(--text-sec)] hover:bg-[var(--bg-hover)]"
        >
          <Icon name="plus" size="sm" />
          Add section
        </button>
      </PopoverTrigger>
      <PopoverContent align="start" aria-label="Add section">
        <p className="px-2 pb-1 text-[11px] font-semibold uppercase tracking-wide text-[var(--text-sec)]">Add section</p>
        <ul className="flex max-h-80 flex-col overflow-y-auto">
          {addableKinds(layout).map((kind) => (
            <li key={kind}>
              <button
                type="button"
                className="flex w-full items-center gap-2 rounded px-2 py-1.5 text-left text-sm hover:bg-[var(--bg-hover)]"
                onClick={() => {
                  onAddBlock(kind);
                  setOpen(false);
                }}
              >
                <Icon name={kebabNameOf(BLOCK_REGISTRY[kind].icon)} size="sm" />
                {BLOCK_REGISTRY[kind].label}
              </button>
            </li>
          ))}
        </ul>
      </PopoverContent>
    </Popover>
  );
}
