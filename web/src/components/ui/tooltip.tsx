// The classic tooltip bubble, with an arrow towards its trigger. Provider and root are the
// canonical ones, so either family's tooltips share one delay group.
import type { ComponentProps } from "react";
import * as TooltipPrimitive from "radix-ui/tooltip";

import { cn } from "@/lib/util/cn";
import { OVERLAY_LAYERS, raisedStyle } from "../primitives/overlay/layers";
import { OverlayPortal } from "../primitives/overlay/OverlayPortal";
import { Tooltip, TooltipProvider, TooltipTrigger } from "../primitives/Tooltip";

export const UiTooltipProvider = TooltipProvider;
export const UiTooltip = Tooltip;
export const UiTooltipTrigger = TooltipTrigger;

export function UiTooltipContent({
  sideOffset = 4,
  collisionPadding = 8,
  className,
  style,
  children,
  ...props
}: ComponentProps<typeof TooltipPrimitive.Content>) {
  return (
    <OverlayPortal kind="tooltip" level={OVERLAY_LAYERS.classic} portal={TooltipPrimitive.Portal}>
      {(layer) => (
        <TooltipPrimitive.Content
          sideOffset={sideOffset}
          collisionPadding={collisionPadding}
          className={cn(
            "z-50 overflow-visible rounded-[var(--radius)] border bg-popover px-3 py-1.5 text-caption font-medium text-popover-foreground shadow-md",
            "animate-in fade-in zoom-in-95 data-[state=closed]:animate-out data-[state=closed]:fade-out data-[state=closed]:zoom-out-95",
            "data-[side=bottom]:slide-in-from-top-2 data-[side=top]:slide-in-from-bottom-2",
            "data-[side=left]:slide-in-from-right-2 data-[side=right]:slide-in-from-left-2",
            className,
          )}
          style={raisedStyle(layer, style)}
          {...props}
        >
          {children}
          <TooltipPrimitive.Arrow width={10} height={5} className="fill-popover" />
        </TooltipPrimitive.Content>
      )}
    </OverlayPortal>
  );
}
