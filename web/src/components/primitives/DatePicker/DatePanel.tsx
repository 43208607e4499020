import { Popover } from "radix-ui";
import type { ComponentProps } from "react";
import { EnclosingLayer, useStackingLayer } from "../overlay/layers";

// Date panels sit above the floating menus, so a picker opened from a menu stays on top.
const DATE_PANEL_LAYER = 78;

/** The popover panel that holds a calendar, aligned to the start of its trigger. */
export function DatePanel({ children, style, ...props }: ComponentProps<typeof Popover.Content>) {
  const layer = useStackingLayer("floating", DATE_PANEL_LAYER);
  return (
    <Popover.Portal>
      <Popover.Content
        align="start"
        sideOffset={4}
        {...props}
        style={{
          zIndex: layer.zIndex,
          background: "var(--bg-elevated)",
          border: "1px solid var(--border-sub)",
          borderRadius: "var(--radius-lg)",
          boxShadow: "var(--shadow-elevated)",
          outline: "none",
          ...style,
        }}
      >
        <EnclosingLayer layer={layer.zIndex}>{children}</EnclosingLayer>
      </Popover.Content>
    </Popover.Portal>
  );
}
