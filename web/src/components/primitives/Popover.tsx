// The canonical popover (modal unless told otherwise) and the small "about" popover behind an
// info button.
import { useId, useState, type ComponentProps, type CSSProperties, type ReactNode } from "react";
import * as PopoverPrimitive from "radix-ui/popover";

import { cn } from "@/lib/util/cn";
import { Icon } from "../icons/Icon";
import { easeOutTiming, elevatedSurface, FLOATING_MOTION } from "./overlay/floatingLook";
import { OVERLAY_LAYERS } from "./overlay/layers";
import { OverlayPortal } from "./overlay/OverlayPortal";

export function Popover({ modal = true, ...props }: ComponentProps<typeof PopoverPrimitive.Root>) {
  return <PopoverPrimitive.Root modal={modal} {...props} />;
}

export const PopoverTrigger = PopoverPrimitive.Trigger;
export const PopoverAnchor = PopoverPrimitive.Anchor;

export function PopoverContent({
  sideOffset = 6,
  collisionPadding = 8,
  className,
  style,
  children,
  ...props
}: ComponentProps<typeof PopoverPrimitive.Content>) {
  return (
    <OverlayPortal kind="floating" level={OVERLAY_LAYERS.floatingMenu} portal={PopoverPrimitive.Portal}>
      {(layer) => (
        <PopoverPrimitive.Content
          sideOffset={sideOffset}
          collisionPadding={collisionPadding}
          className={cn(FLOATING_MOTION, className)}
          style={{
            minWidth: 240,
            padding: 8,
            ...elevatedSurface,
            font: "inherit",
            outline: "none",
            zIndex: layer.zIndex,
            ...easeOutTiming(180),
            ...style,
          }}
          {...props}
        >
          {children}
        </PopoverPrimitive.Content>
      )}
    </OverlayPortal>
  );
}

export interface InfoPopoverProps {
  label: string;
  children: ReactNode;
  title?: ReactNode;
  size?: "sm" | "md";
  side?: ComponentProps<typeof PopoverPrimitive.Content>["side"];
  align?: ComponentProps<typeof PopoverPrimitive.Content>["align"];
  className?: string;
  style?: CSSProperties;
  "data-testid"?: string;
}

export function InfoPopover({
  label,
  children,
  title,
  size = "sm",
  side = "bottom",
  align = "start",
  className,
  style,
  "data-testid": testId,
}: InfoPopoverProps) {
  const [open, setOpen] = useState(false);
  const titleId = useId();
  return (
    <Popover modal={false} open={open} onOpenChange={setOpen}>
      <PopoverTrigger
        aria-label={`About ${label}`}
        data-testid={testId}
        className={cn(
          "inline-flex cursor-pointer items-center justify-center rounded-full border-0 p-0",
          "transition-[background-color,color] duration-[80ms]",
          open
            ? "bg-[var(--bg-active)] text-[var(--text-sec)]"
            : "bg-transparent text-[var(--text-ter)] hover:bg-[var(--bg-hover)] hover:text-[var(--text-sec)]",
          className,
        )}
        style={{ width: 24, height: 24, ...style }}
      >
        <Icon name="info" size={size === "md" ? "sm" : "xs"} />
      </PopoverTrigger>
      <PopoverContent side={side} align={align} aria-labelledby={titleId} style={{ maxWidth: 280, padding: 12 }}>
        <div id={titleId} style={{ fontSize: 13, letterSpacing: "0.011em", fontWeight: 600, color: "var(--text-pri)", lineHeight: 1.35 }}>
          {title ?? label}
        </div>
        <div style={{ marginTop: 4, fontSize: 12, letterSpacing: "0.016em", lineHeight: 1.45, color: "var(--text-sec)" }}>{children}</div>
      </PopoverContent>
    </Popover>
  );
}
