// The classic sheet: a panel that slides in from one edge of the window at the modal layers. It has
// no close button of its own; callers place a SheetClose where they want one.
import type { ComponentProps } from "react";
import * as SheetPrimitive from "radix-ui/dialog";

import { cn } from "@/lib/util/cn";
import { OVERLAY_LAYERS, raisedStyle } from "../primitives/overlay/layers";
import { OverlayPortal } from "../primitives/overlay/OverlayPortal";
import { zLayerClasses } from "@/styles/zLayers";
import { DialogOverlay } from "./dialog";

export const Sheet = SheetPrimitive.Root;
export const SheetTrigger = SheetPrimitive.Trigger;
export const SheetClose = SheetPrimitive.Close;
export const SheetPortal = SheetPrimitive.Portal;
export const SheetOverlay = DialogOverlay;

const SIDES = {
  top: "inset-x-0 top-0 max-h-[100dvh] border-b " + "data-[state=open]:slide-in-from-top-full data-[state=closed]:slide-out-to-top-full",
  bottom:
    "inset-x-0 bottom-0 max-h-[100dvh] border-t " +
    "data-[state=open]:slide-in-from-bottom-full data-[state=closed]:slide-out-to-bottom-full",
  left:
    "inset-y-0 left-0 h-full w-3/4 border-r sm:max-w-sm " +
    "data-[state=open]:slide-in-from-left-full data-[state=closed]:slide-out-to-left-full",
  right:
    "inset-y-0 right-0 h-full w-3/4 border-l sm:max-w-sm " +
    "data-[state=open]:slide-in-from-right-full data-[state=closed]:slide-out-to-right-full",
} as const;

export type SheetSide = keyof typeof SIDES;

export function SheetContent({
  side = "right",
  className,
  style,
  children,
  ...props
}: ComponentProps<typeof SheetPrimitive.Content> & { side?: SheetSide }) {
  return (
    <OverlayPortal kind="dialogContent" level={OVERLAY_LAYERS.dialogContent} portal={SheetPortal} backdrop={<SheetOverlay />}>
      {(layer) => (
        <SheetPrimitive.Content
          className={cn(
            "fixed gap-4 overflow-y-auto bg-background p-6 shadow-lg outline-none transition ease-in-out",
            zLayerClasses.modalContent,
            "data-[state=open]:animate-in data-[state=open]:duration-500 data-[state=closed]:animate-out data-[state=closed]:duration-300",
            SIDES[side],
            className,
          )}
          style={raisedStyle(layer, style)}
          {...props}
        >
          {children}
        </SheetPrimitive.Content>
      )}
    </OverlayPortal>
  );
}

export function SheetHeader({ className, ...props }: ComponentProps<"div">) {
  return <div className={cn("flex flex-col space-y-2 text-center sm:text-left", className)} {...props} />;
}

export function SheetTitle({ className, ...props }: ComponentProps<typeof SheetPrimitive.Title>) {
  return <SheetPrimitive.Title className={cn("text-section font-semibold text-foreground", className)} {...props} />;
}

export function SheetDescription({ className, ...props }: ComponentProps<typeof SheetPrimitive.Description>) {
  return <SheetPrimitive.Description className={cn("text-body text-muted-foreground", className)} {...props} />;
}
