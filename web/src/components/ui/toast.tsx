// The classic toast's parts on the toast primitive: the corner viewport, the toast with its
// plain and destructive looks, its texts, its action button and its close button.
import type { ComponentProps } from "react";
import * as Toast from "radix-ui/toast";

import { cn } from "@/lib/util/cn";
import { Icon } from "../icons/Icon";

// Phones: the top of the window, newest at the bottom; from the small breakpoint on, the
// bottom-right corner.
export function UiToastViewport({ className, ...props }: ComponentProps<typeof Toast.Viewport>) {
  return (
    <Toast.Viewport
      className={cn(
        "fixed top-0 z-[100] flex max-h-screen w-full flex-col-reverse p-4",
        "sm:top-auto sm:right-0 sm:bottom-0 sm:flex-col md:max-w-[420px]",
        className,
      )}
      {...props}
    />
  );
}

const TOAST_BASE =
  "group pointer-events-auto relative flex w-full items-center justify-between gap-4 overflow-hidden rounded-md border p-6 pr-8 shadow-lg transition-all " +
  "data-[swipe=cancel]:translate-x-0 data-[swipe=end]:translate-x-[var(--radix-toast-swipe-end-x)] " +
  "data-[swipe=move]:translate-x-[var(--radix-toast-swipe-move-x)] data-[swipe=move]:transition-none " +
  "data-[state=open]:animate-in data-[state=closed]:animate-out data-[swipe=end]:animate-out " +
  "data-[state=closed]:fade-out-80 data-[state=closed]:slide-out-to-right-full " +
  "data-[state=open]:slide-in-from-top-full sm:data-[state=open]:slide-in-from-bottom-full";

const TOAST_VARIANTS = {
  default: "border bg-background text-foreground",
  destructive: "destructive group border-destructive bg-destructive text-destructive-foreground",
} as const;

export type UiToastVariant = keyof typeof TOAST_VARIANTS;

export type UiToastProps = ComponentProps<typeof Toast.Root> & { variant?: UiToastVariant };

export function UiToast({ variant = "default", className, ...props }: UiToastProps) {
  return <Toast.Root className={cn(TOAST_BASE, TOAST_VARIANTS[variant], className)} {...props} />;
}

export function UiToastTitle({ className, ...props }: ComponentProps<typeof Toast.Title>) {
  return <Toast.Title className={cn("text-body font-semibold", className)} {...props} />;
}

export function UiToastDescription({ className, ...props }: ComponentProps<typeof Toast.Description>) {
  return <Toast.Description className={cn("text-body opacity-90", className)} {...props} />;
}

export function UiToastAction({ className, ...props }: ComponentProps<typeof Toast.Action>) {
  return (
    <Toast.Action
      className={cn(
        "inline-flex h-8 shrink-0 items-center justify-center rounded-md border bg-transparent px-3 text-body font-medium transition-colors",
        "hover:bg-secondary focus:outline-none focus-visible:ring-2 focus-visible:ring-ring focus-visible:ring-offset-2",
        "disabled:pointer-events-none disabled:opacity-50",
        "group-[.destructive]:border-muted/40 group-[.destructive]:hover:border-destructive/30 group-[.destructive]:hover:bg-destructive",
        "group-[.destructive]:hover:text-destructive-foreground group-[.destructive]:focus-visible:ring-destructive",
        className,
      )}
      {...props}
    />
  );
}

export const TOAST_CLOSE_LABEL = "Close";

export function UiToastClose({ className, ...props }: ComponentProps<typeof Toast.Close>) {
  return (
    <Toast.Close
      toast-close=""
      aria-label={TOAST_CLOSE_LABEL}
      className={cn(
        "absolute top-2 right-2 rounded-md p-1 text-foreground/50 opacity-0 transition-opacity",
        "hover:text-foreground focus:opacity-100 focus:outline-none focus-visible:ring-2 group-hover:opacity-100",
        "group-[.destructive]:text-red-300 group-[.destructive]:hover:text-red-50",
        "group-[.destructive]:focus-visible:ring-red-400 group-[.destructive]:focus-visible:ring-offset-red-600",
        className,
      )}
      {...props}
    >
      <Icon name="x" size="md" />
    </Toast.Close>
  );
}
