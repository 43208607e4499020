// The classic confirmation dialog. Its actions give a touch pulse before the caller's handler:
// a firmer one for the action, a light one for cancelling.
import type { ComponentProps, MouseEvent } from "react";
import * as AlertPrimitive from "radix-ui/alert-dialog";

import { cn } from "@/lib/util/cn";
import { triggerHaptic, type HapticKind } from "@/lib/native/haptics";
import { OVERLAY_LAYERS, raisedStyle, useStackingLayer } from "../primitives/overlay/layers";
import { OverlayPortal } from "../primitives/overlay/OverlayPortal";
import { buttonVariants, type ButtonVariant } from "./button-variants";

export const UiAlertDialog = AlertPrimitive.Root;
export const UiAlertDialogTrigger = AlertPrimitive.Trigger;
export const UiAlertDialogPortal = AlertPrimitive.Portal;

export function UiAlertDialogOverlay({ className, style, ...props }: ComponentProps<typeof AlertPrimitive.Overlay>) {
  const layer = useStackingLayer("dialogOverlay", OVERLAY_LAYERS.classic);
  return (
    <AlertPrimitive.Overlay
      className={cn(
        "fixed inset-0 z-50 bg-black/80",
        "data-[state=open]:animate-in data-[state=open]:fade-in data-[state=closed]:animate-out data-[state=closed]:fade-out",
        className,
      )}
      style={raisedStyle(layer, style)}
      {...props}
    />
  );
}

export function UiAlertDialogContent({ className, style, children, ...props }: ComponentProps<typeof AlertPrimitive.Content>) {
  return (
    <OverlayPortal kind="dialogContent" level={OVERLAY_LAYERS.classic} portal={UiAlertDialogPortal} backdrop={<UiAlertDialogOverlay />}>
      {(layer) => (
        <AlertPrimitive.Content
          className={cn(
            "fixed left-[50%] top-[50%] z-50 grid w-full max-w-lg max-h-[calc(100dvh-2rem)] translate-x-[-50%] translate-y-[-50%]",
            "gap-4 overflow-y-auto border bg-background p-6 shadow-lg duration-200 outline-none sm:rounded-[var(--radius)]",
            "data-[state=open]:animate-in data-[state=open]:fade-in data-[state=open]:zoom-in-95",
            "data-[state=open]:slide-in-from-left-1/2 data-[state=open]:slide-in-from-top-[48%]",
            "data-[state=closed]:animate-out data-[state=closed]:fade-out data-[state=closed]:zoom-out-95",
            "data-[state=closed]:slide-out-to-left-1/2 data-[state=closed]:slide-out-to-top-[48%]",
            className,
          )}
          style={raisedStyle(layer, style)}
          {...props}
        >
          {children}
        </AlertPrimitive.Content>
      )}
    </OverlayPortal>
  );
}

export function UiAlertDialogHeader({ className, ...props }: ComponentProps<"div">) {
  return <div className={cn("flex flex-col space-y-2 text-center sm:text-left", className)} {...props} />;
}

export function UiAlertDialogFooter({ className, ...props }: ComponentProps<"div">) {
  return <div className={cn("flex flex-col-reverse sm:flex-row sm:justify-end sm:space-x-2", className)} {...props} />;
}

export function UiAlertDialogTitle({ className, ...props }: ComponentProps<typeof AlertPrimitive.Title>) {
  return <AlertPrimitive.Title className={cn("text-section font-semibold", className)} {...props} />;
}

export function UiAlertDialogDescription({ className, ...props }: ComponentProps<typeof AlertPrimitive.Description>) {
  return <AlertPrimitive.Description className={cn("text-body text-muted-foreground", className)} {...props} />;
}

function withHaptic(kind: HapticKind, onClick: ((event: MouseEvent<HTMLButtonElement>) => void) | undefined) {
  return (event: MouseEvent<HTMLButtonElement>) => {
    triggerHaptic(kind);
    onClick?.(event);
  };
}

export function UiAlertDialogAction({
  variant,
  className,
  onClick,
  ...props
}: ComponentProps<typeof AlertPrimitive.Action> & { variant?: ButtonVariant }) {
  return <AlertPrimitive.Action className={buttonVariants({ variant, className })} onClick={withHaptic("medium", onClick)} {...props} />;
}

export function UiAlertDialogCancel({ className, onClick, ...props }: ComponentProps<typeof AlertPrimitive.Cancel>) {
  return (
    <AlertPrimitive.Cancel
      className={buttonVariants({ variant: "outline", className: cn("mt-2 sm:mt-0", className) })}
      onClick={withHaptic("light", onClick)}
      {...props}
    />
  );
}
