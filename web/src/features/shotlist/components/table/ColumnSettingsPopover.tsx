// The column chooser over the actions column: which columns show and in which order, custom
// fields, and resetting the layout.
import { Icon } from "@/components/icons/Icon";
import { useState } from "react";

import { Button } from "@/components/primitives/Button";
import { Popover, PopoverContent, PopoverTrigger } from "@/components/primitives/Popover";
import { Switch } from "@/components/primitives/Switch/Switch";
import { TABLE_ICON_BUTTON_CLASS } from "./TableGrid";

export interface ChooserColumn {
  key: string;
  label: string;
  locked?: boolean;
}

export function ColumnSettingsPopover({
  columns,
  isVisible,
  onToggle,
  onReorder,
  onManageFields,
  onReset,
}: {
  columns: readonly ChooserColumn[];
  isVisible: (key: string) => boolean;
  onToggle: (key: string) => void;
  onReorder: (order: string[]) => void;
  onManageFields?: () => void;
  onReset: () => void;
}) {
  const [open, setOpen] = useState(false);
  const move = (index: number, by: number) => {
    const order = columns.map((column) => column.key);
    const [key] = order.splice(index, 1);
    order.splice(index + by, 0, key as string);
    onReorder(order);
  };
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
        <p className="text-sm font-medium">Visible columns</p>
        <p className="mb-2 text-xs text-muted-foreground">Move a column up or down to reorder</p>
        <ul className="overflow-y-auto" style={{ maxHeight: "75vh" }}>
          {columns.map((column, index) => (
            <li key={column.key} className="flex h-9 items-center gap-2">
              <span className="flex flex-col">
                <button
                  type="button"
                  aria-label={`Move ${column.label} up`}
                  disabled={index === 0}
                  onClick={() => move(index, -1)}
                  className="disabled:opacity-30"
                >
                  <Icon name="chevron-up" size="xs" />
                </button>
                <button
                  type="button"
                  aria-label={`Move ${column.label} down`}
                  disabled={index === columns.length - 1}
                  onClick={() => move(index, 1)}
                  className="disabled:opacity-30"
                >
                  <Icon name="chevron-down" size="xs" />
                </button>
              </span>
              <span className="min-w-0 flex-1 truncate text-sm">{column.label}</span>
              <Switch
                aria-label={column.label}
                checked={isVisible(column.key)}
                disabled={column.locked}
                onCheckedChange={() => onToggle(column.key)}
              />
            </li>
          ))}
        </ul>
        <div className="mt-2 flex flex-col gap-1">
          {onManageFields ? (
            <Button variant="secondary" size="sm" onClick={() => (setOpen(false), onManageFields())}>
              Add Field
            </Button>
          ) : null}
          <Button variant="ghost" size="sm" onClick={onReset}>
            Reset column layout
          </Button>
        </div>
      </PopoverContent>
    </Popover>
  );
}
