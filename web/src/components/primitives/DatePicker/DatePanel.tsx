import * as Popover from "radix-ui/popover";
import type { ComponentProps } from "react";
import { OverlayPortal } from "../overlay/OverlayPortal";

// Date panels sit above the floating menus, so a picker opened from a menu stays on top.
const DATE_PANEL_LAYER = 78;

/** The popover panel that holds a calendar, aligned to the start of its trigger. */
export function DatePanel({ children, style, ...props }: ComponentProps<typeof Popover.Content>) {
  return (
    <OverlayPortal kind="floating" level={DATE_PANEL_LAYER} portal={Popover.Portal}>
      {(layer) => (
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
          {children}
        </Popover.Content>
      )}
    </OverlayPortal>
  );
}
