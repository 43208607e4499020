// The classic popover: sized to its content within the room the window leaves, scrolling with
// edge fades when it runs out of height.
import type { ComponentProps } from "react";
import * as PopoverPrimitive from "radix-ui/popover";

import { cn } from "@/lib/util/cn";
import { triggerHaptic } from "@/lib/native/haptics";
import { OVERLAY_LAYERS } from "../primitives/overlay/layers";
import { OverlayPortal } from "../primitives/overlay/OverlayPortal";
import { useFadingPanel } from "./fadingPanel";

export const UiPopover = PopoverPrimitive.Root;
export const UiPopoverTrigger = PopoverPrimitive.Trigger;
export const UiPopoverAnchor = PopoverPrimitive.Anchor;

export function UiPopoverContent({
  align = "center",
  sideOffset = 4,
  noScrollFade = false,
  onOpenAutoFocus,
  className,
  style,
  ref,
  children,
  ...props
}: ComponentProps<typeof PopoverPrimitive.Content> & { noScrollFade?: boolean }) {
  const panel = useFadingPanel({ ref, style, fade: !noScrollFade });
  return (
    <OverlayPortal kind="floating" level={OVERLAY_LAYERS.classic} portal={PopoverPrimitive.Portal}>
      {(layer) => (
        <PopoverPrimitive.Content
          ref={panel.ref}
          align={align}
          sideOffset={sideOffset}
          onOpenAutoFocus={(event) => {
            triggerHaptic("light");
            onOpenAutoFocus?.(event);
          }}
          className={cn(
            "z-50 w-auto min-w-[8rem] max-w-[min(448px,calc(var(--radix-popover-content-available-width)-16px))]",
            "max-h-[var(--radix-popover-content-available-height,80vh)] overflow-y-auto",
            "rounded-[calc(var(--radius)-2px)] border bg-popover p-4 text-popover-foreground shadow-md outline-none",
            "data-[state=open]:animate-in data-[state=open]:fade-in data-[state=open]:zoom-in-95",
            "data-[state=closed]:animate-out data-[state=closed]:fade-out data-[state=closed]:zoom-out-95",
            "data-[side=bottom]:slide-in-from-top-2 data-[side=top]:slide-in-from-bottom-2",
            "data-[side=left]:slide-in-from-right-2 data-[side=right]:slide-in-from-left-2",
            className,
          )}
          style={panel.styleAt(layer)}
          {...props}
        >
          {children}
        </PopoverPrimitive.Content>
      )}
    </OverlayPortal>
  );
}
