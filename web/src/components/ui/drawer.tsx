// The classic bottom drawer: a sheet that rises from the bottom edge and can be dragged down to
// close, scaling the page behind it back while it is open.
import type { ComponentProps } from "react";
import { Drawer as DrawerPrimitive } from "vaul";

import { cn } from "@/lib/util/cn";
import { OVERLAY_LAYERS, raisedStyle, useStackingLayer } from "../primitives/overlay/layers";
import { OverlayPortal } from "../primitives/overlay/OverlayPortal";
import { zLayerClasses } from "@/styles/zLayers";

export function UiDrawer({ shouldScaleBackground = true, ...props }: ComponentProps<typeof DrawerPrimitive.Root>) {
  return <DrawerPrimitive.Root shouldScaleBackground={shouldScaleBackground} {...props} />;
}

export const UiDrawerTrigger = DrawerPrimitive.Trigger;
export const UiDrawerClose = DrawerPrimitive.Close;
export const UiDrawerPortal = DrawerPrimitive.Portal;

export function UiDrawerOverlay({ className, style, ...props }: ComponentProps<typeof DrawerPrimitive.Overlay>) {
  const layer = useStackingLayer("dialogOverlay", OVERLAY_LAYERS.dialogOverlay);
  return (
    <DrawerPrimitive.Overlay
      className={cn("fixed inset-0 bg-black/80", zLayerClasses.modalOverlay, className)}
      style={raisedStyle(layer, style)}
      {...props}
    />
  );
}

export function UiDrawerContent({ className, style, children, ...props }: ComponentProps<typeof DrawerPrimitive.Content>) {
  return (
    <OverlayPortal kind="dialogContent" level={OVERLAY_LAYERS.dialogContent} portal={UiDrawerPortal} backdrop={<UiDrawerOverlay />}>
      {(layer) => (
        <DrawerPrimitive.Content
          className={cn(
            "fixed inset-x-0 bottom-0 mt-24 flex max-h-[85vh] flex-col rounded-t-[10px] border bg-background outline-none",
            zLayerClasses.modalContent,
            className,
          )}
          style={raisedStyle(layer, style)}
          {...props}
        >
          <div aria-hidden="true" className="mx-auto mt-4 h-2 w-[100px] shrink-0 rounded-full bg-muted" />
          <div className="flex min-h-0 flex-col overflow-y-auto">{children}</div>
        </DrawerPrimitive.Content>
      )}
    </OverlayPortal>
  );
}

export function UiDrawerHeader({ className, ...props }: ComponentProps<"div">) {
  return <div className={cn("grid gap-1.5 p-4 text-center sm:text-left", className)} {...props} />;
}

export function UiDrawerFooter({ className, ...props }: ComponentProps<"div">) {
  return <div className={cn("mt-auto flex flex-col gap-2 p-4", className)} {...props} />;
}

export function UiDrawerTitle({ className, ...props }: ComponentProps<typeof DrawerPrimitive.Title>) {
  return <DrawerPrimitive.Title className={cn("text-section font-semibold leading-none", className)} {...props} />;
}

export function UiDrawerDescription({ className, ...props }: ComponentProps<typeof DrawerPrimitive.Description>) {
  return <DrawerPrimitive.Description className={cn("text-body text-muted-foreground", className)} {...props} />;
}
