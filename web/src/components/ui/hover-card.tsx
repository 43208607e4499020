// The classic hover card: a popover-coloured panel that opens while the pointer rests on its trigger.
import * as HoverCardPrimitive from "radix-ui/hover-card";
import type { ComponentProps } from "react";

import { cn } from "@/lib/util/cn";

export const UiHoverCard = HoverCardPrimitive.Root;
export const UiHoverCardTrigger = HoverCardPrimitive.Trigger;

export function UiHoverCardContent({
  align = "center",
  sideOffset = 4,
  className,
  ...props
}: ComponentProps<typeof HoverCardPrimitive.Content>) {
  return (
    <HoverCardPrimitive.Content
      align={align}
      sideOffset={sideOffset}
      className={cn(
        "z-50 w-64 rounded-md border bg-popover p-4 text-popover-foreground shadow-md outline-none",
        "data-[state=open]:animate-in data-[state=closed]:animate-out data-[state=closed]:fade-out-0 data-[state=open]:fade-in-0",
        "data-[state=closed]:zoom-out-95 data-[state=open]:zoom-in-95 data-[side=bottom]:slide-in-from-top-2",
        "data-[side=left]:slide-in-from-right-2 data-[side=right]:slide-in-from-left-2 data-[side=top]:slide-in-from-bottom-2",
        className,
      )}
      {...props}
    />
  );
}
UiHoverCardContent.displayName = "UiHoverCardContent";
