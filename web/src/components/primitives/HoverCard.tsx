// A card that appears after the pointer rests on its trigger and leaves shortly after the pointer
// does. Touch pointers never open it (the primitive ignores them).
import type { ComponentProps } from "react";
import * as HoverCardPrimitive from "radix-ui/hover-card";

import { cn } from "@/lib/util/cn";
import { easeOutTiming, elevatedSurface, FLOATING_MOTION } from "./overlay/floatingLook";
import { OVERLAY_LAYERS } from "./overlay/layers";
import { OverlayPortal } from "./overlay/OverlayPortal";

export function HoverCard({ openDelay = 700, closeDelay = 300, ...props }: ComponentProps<typeof HoverCardPrimitive.Root>) {
  return <HoverCardPrimitive.Root openDelay={openDelay} closeDelay={closeDelay} {...props} />;
}

export const HoverCardTrigger = HoverCardPrimitive.Trigger;

export function HoverCardContent({
  align = "center",
  sideOffset = 6,
  collisionPadding = 8,
  className,
  style,
  children,
  ...props
}: ComponentProps<typeof HoverCardPrimitive.Content>) {
  return (
    <OverlayPortal kind="floating" level={OVERLAY_LAYERS.classic} portal={HoverCardPrimitive.Portal}>
      {(layer) => (
        <HoverCardPrimitive.Content
          align={align}
          sideOffset={sideOffset}
          collisionPadding={collisionPadding}
          className={cn(FLOATING_MOTION, className)}
          style={{
            minWidth: 240,
            maxWidth: 320,
            padding: 12,
            ...elevatedSurface,
            outline: "none",
            zIndex: layer.zIndex,
            ...easeOutTiming(180),
            ...style,
          }}
          {...props}
        >
          {children}
        </HoverCardPrimitive.Content>
      )}
    </OverlayPortal>
  );
}
