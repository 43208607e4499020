// The classic dialog of the older component layer: centred on a desktop, the whole screen on a
// phone, at the modal layers.
import type { ComponentProps } from "react";
import * as DialogPrimitive from "radix-ui/dialog";

import { cn } from "@/lib/util/cn";
import { useIsMobile } from "@/lib/host/useIsMobile";
import { Icon } from "../icons/Icon";
import { OVERLAY_LAYERS, raisedStyle, useStackingLayer } from "../primitives/overlay/layers";
import { OverlayPortal } from "../primitives/overlay/OverlayPortal";
import { zLayerClasses } from "@/styles/zLayers";

export const Dialog = DialogPrimitive.Root;
export const DialogTrigger = DialogPrimitive.Trigger;
export const DialogPortal = DialogPrimitive.Portal;
export const DialogClose = DialogPrimitive.Close;

export function DialogOverlay({ className, style, ...props }: ComponentProps<typeof DialogPrimitive.Overlay>) {
  const layer = useStackingLayer("dialogOverlay", OVERLAY_LAYERS.dialogOverlay);
  return (
    <DialogPrimitive.Overlay
      className={cn(
        "fixed inset-0 bg-black/80",
        zLayerClasses.modalOverlay,
        "data-[state=open]:animate-in data-[state=open]:fade-in data-[state=closed]:animate-out data-[state=closed]:fade-out",
        className,
      )}
      style={raisedStyle(layer, style)}
      {...props}
    />
  );
}

const DESKTOP =
  "left-[50%] top-[50%] grid w-full max-w-lg max-h-[85vh] translate-x-[-50%] translate-y-[-50%] gap-4 border p-6 sm:rounded-[var(--radius)] " +
  "data-[state=open]:zoom-in-95 data-[state=closed]:zoom-out-95 " +
  "data-[state=open]:slide-in-from-left-1/2 data-[state=open]:slide-in-from-top-[48%] " +
  "data-[state=closed]:slide-out-to-left-1/2 data-[state=closed]:slide-out-to-top-[48%]";

const PHONE =
  "inset-0 grid h-[100dvh] w-screen content-start gap-4 rounded-none border-0 " +
  "pt-[calc(24px+env(safe-area-inset-top))] pr-[calc(24px+env(safe-area-inset-right))] " +
  "pb-[calc(24px+env(safe-area-inset-bottom))] pl-[calc(24px+env(safe-area-inset-left))] " +
  "data-[state=open]:slide-in-from-bottom-4 data-[state=closed]:slide-out-to-bottom-4";

export function DialogContent({ className, style, children, ...props }: ComponentProps<typeof DialogPrimitive.Content>) {
  const mobile = useIsMobile();
  return (
    <OverlayPortal kind="dialogContent" level={OVERLAY_LAYERS.dialogContent} portal={DialogPortal} backdrop={<DialogOverlay />}>
      {(layer) => (
        <DialogPrimitive.Content
          className={cn(
            "fixed overflow-y-auto bg-background shadow-lg duration-200 outline-none",
            zLayerClasses.modalContent,
            "data-[state=open]:animate-in data-[state=open]:fade-in data-[state=closed]:animate-out data-[state=closed]:fade-out",
            mobile ? PHONE : DESKTOP,
            className,
          )}
          style={raisedStyle(layer, style)}
          {...props}
        >
          {children}
          <DialogPrimitive.Close
            className={cn(
              "absolute right-4 rounded-sm opacity-70 ring-offset-background transition-opacity hover:opacity-100",
              "focus:outline-none focus:ring-2 focus:ring-ring focus:ring-offset-2 disabled:pointer-events-none",
              mobile ? "top-[calc(env(safe-area-inset-top)+16px)]" : "top-4",
            )}
          >
            <Icon name="x" />
            <span className="sr-only">Close</span>
          </DialogPrimitive.Close>
        </DialogPrimitive.Content>
      )}
    </OverlayPortal>
  );
}

export function DialogHeader({ className, ...props }: ComponentProps<"div">) {
  return <div className={cn("flex flex-col space-y-1.5 text-center sm:text-left", className)} {...props} />;
}

export function DialogFooter({ className, ...props }: ComponentProps<"div">) {
  return <div className={cn("flex flex-col-reverse sm:flex-row sm:justify-end sm:space-x-2", className)} {...props} />;
}

export function DialogTitle({ className, ...props }: ComponentProps<typeof DialogPrimitive.Title>) {
  return <DialogPrimitive.Title className={cn("text-section font-semibold leading-none", className)} {...props} />;
}

export function DialogDescription({ className, ...props }: ComponentProps<typeof DialogPrimitive.Description>) {
  return <DialogPrimitive.Description className={cn("text-body text-muted-foreground", className)} {...props} />;
}
