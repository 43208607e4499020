// The view switcher folded into a button that opens a menu of the views.
import { useState } from "react";

import { cn } from "@/lib/util/cn";
import { Button } from "../Button/Button";
import { Icon } from "../../icons/Icon";
import { Popover, PopoverContent, PopoverTrigger } from "../Popover";
import type { ViewSwitcherItem } from "./viewSwitcherItems";

export interface MenuSwitcherProps<V extends string> {
  items: ViewSwitcherItem<V>[];
  value: V | undefined;
  onValueChange: (value: V) => void;
  "aria-label"?: string;
  className?: string;
}

export function MenuSwitcher<V extends string>({ items, value, onValueChange, className, ...rest }: MenuSwitcherProps<V>) {
  const [open, setOpen] = useState(false);
  const current = items.find((item) => item.value === value) ?? items[0];
  if (!current) return null;
  return (
    <Popover open={open} onOpenChange={setOpen}>
      <PopoverTrigger asChild>
        <Button
          variant="secondary"
          size="md"
          aria-label={rest["aria-label"]}
          className={className}
          leadingIcon={current.icon}
          trailingIcon={<Icon name="chevron-down" size="sm" />}
        >
          {current.label}
        </Button>
      </PopoverTrigger>
      <PopoverContent align="start" side="bottom" style={{ width: 200, minWidth: 200, padding: 4 }}>
        {items.map((item) => {
          const isCurrent = item.value === current.value;
          return (
            <button
              key={item.value}
              type="button"
              disabled={item.disabled}
              aria-current={isCurrent ? "true" : undefined}
              onClick={() => {
                onValueChange(item.value);
                setOpen(false);
              }}
              className={cn(
                "flex w-full items-center border-0 text-left",
                !isCurrent && "bg-transparent hover:bg-[var(--bg-hover)]",
                item.disabled && "cursor-not-allowed opacity-50",
              )}
              style={{
                gap: "var(--space-2)",
                padding: "var(--space-1) var(--space-2)",
                borderRadius: "var(--radius-sm)",
                fontSize: "var(--text-body)",
                background: isCurrent ? "color-mix(in srgb, var(--accent) 12%, transparent)" : undefined,
                color: isCurrent ? "var(--accent)" : "var(--text-pri)",
                fontWeight: isCurrent ? 600 : 400,
                transition: "background-color 120ms ease-out, color 120ms ease-out",
              }}
            >
              {item.icon && (
                <span aria-hidden className="inline-flex shrink-0 items-center justify-center" style={{ width: 14, height: 14 }}>
                  {item.icon}
                </span>
              )}
              <span className="min-w-0 flex-1 truncate">{item.label}</span>
              {isCurrent && <Icon name="check" size="sm" />}
            </button>
          );
        })}
      </PopoverContent>
    </Popover>
  );
}
