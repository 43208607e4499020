// A view switch in the top bar: the chosen view on a button, the others in a popover.
import { useState } from "react";

import { Icon } from "@/components/icons/Icon";
import { Button } from "@/components/primitives/Button";
import { Popover, PopoverContent, PopoverTrigger } from "@/components/primitives/Popover";
import type { ViewModeItem } from "../../model/shellDemo";

export function ViewModeMenu({ label, items, initial }: { label: string; items: readonly ViewModeItem[]; initial: string }) {
  const [value, setValue] = useState(initial);
  const [open, setOpen] = useState(false);
  const current = items.find((item) => item.value === value) ?? items[0]!;
  return (
    <Popover open={open} onOpenChange={setOpen}>
      <PopoverTrigger asChild>
        <Button
          variant="secondary"
          size="md"
          aria-label={label}
          leadingIcon={<Icon name={current.icon} size="sm" />}
          trailingIcon={<Icon name="chevron-down" size="sm" />}
        >
          {current.label}
        </Button>
      </PopoverTrigger>
      <PopoverContent align="start" side="bottom" style={{ width: 200, minWidth: 200, padding: 4 }}>
        {items.map((item) => {
          const active = item.value === current.value;
          return (
            <button
              key={item.value}
              type="button"
              role="menuitemradio"
              aria-checked={active}
              onClick={() => {
                setValue(item.value);
                setOpen(false);
              }}
              className={active ? undefined : "hover:bg-[var(--bg-hover)]"}
              style={{
                width: "100%",
                display: "flex",
                alignItems: "center",
                gap: 8,
                padding: "6px 8px",
                borderRadius: "var(--radius-sm)",
                fontSize: 13,
                background: active ? "color-mix(in srgb, var(--accent) 12%, transparent)" : undefined,
                color: active ? "var(--accent)" : "var(--text-pri)",
                fontWeight: active ? 600 : undefined,
                transition: "background 120ms ease-out",
              }}
            >
              <Icon name={item.icon} size="sm" />
              <span style={{ flex: 1, textAlign: "left" }}>{item.label}</span>
              {active ? <Icon name="check" size="sm" /> : null}
            </button>
          );
        })}
      </PopoverContent>
    </Popover>
  );
}
