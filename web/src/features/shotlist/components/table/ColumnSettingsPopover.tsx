// The column chooser over the actions column: a plus button opening the list of columns.
import { useState, type ComponentProps } from "react";

import { Icon } from "@/components/icons/Icon";
import { Popover, PopoverContent, PopoverTrigger } from "@/components/primitives/Popover";
import { ColumnVisibilityMenu } from "./ColumnVisibilityMenu";
import { TABLE_ICON_BUTTON_CLASS } from "./TableGrid";

export function ColumnSettingsPopover({ onAddField, ...menu }: ComponentProps<typeof ColumnVisibilityMenu>) {
  const [open, setOpen] = useState(false);
  // Adding a field opens a dialog of its own, so the chooser gets out of its way.
  const addField = onAddField && (() => (setOpen(false), onAddField()));
  return (
    <Popover open={open} onOpenChange={setOpen}>
      <PopoverTrigger asChild>
        <button
          type="button"
          aria-label="Choose columns"
          title="Choose which columns show, and their order"
          className={TABLE_ICON_BUTTON_CLASS}
        >
          <Icon name="plus" size="md" />
        </button>
      </PopoverTrigger>
      <PopoverContent align="end" style={{ padding: 12, minWidth: 224, maxWidth: "min(24rem, calc(100vw - 2rem))" }}>
        <ColumnVisibilityMenu {...menu} onAddField={addField} />
      </PopoverContent>
    </Popover>
  );
}
