// The canonical side drawer: a panel that slides in from the right, the left or the bottom edge
// over the dimmed backdrop, with the modal's header, body and footer.
import type { ComponentProps, CSSProperties } from "react";
import * as Dialog from "radix-ui/dialog";

import { cn } from "@/lib/util/cn";
import { installStyleOnce } from "@/lib/appearance/installStyleOnce";
import {
  backdropLook,
  bodyLook,
  descriptionLook,
  footerLook,
  headerLook,
  OverlayCloseButton,
  panelLook,
  titleLook,
} from "./overlay/dialogParts";
import { OVERLAY_LAYERS, useStackingLayer } from "./overlay/layers";
import { OverlayPortal } from "./overlay/OverlayPortal";

export type DrawerPlacement = "right" | "left" | "bottom";

const SLIDE_FROM: Readonly<Record<DrawerPlacement, string>> = {
  right: "translateX(100%)",
  left: "translateX(-100%)",
  bottom: "translateY(100%)",
};

installStyleOnce(
  "rk-drawer-motion",
  [
    "@keyframes rk-drawer-overlay-in { from { opacity: 0 } to { opacity: 1 } }",
    "@keyframes rk-drawer-overlay-out { from { opacity: 1 } to { opacity: 0 } }",
    '.rk-drawer-overlay[data-state="open"] { animation: rk-drawer-overlay-in 280ms ease-out }',
    '.rk-drawer-overlay[data-state="closed"] { animation: rk-drawer-overlay-out 280ms ease-out forwards }',
    ...Object.entries(SLIDE_FROM).flatMap(([placement, away]) => [
      `@keyframes rk-drawer-in-${placement} { from { transform: ${away} } to { transform: none } }`,
      `@keyframes rk-drawer-out-${placement} { from { transform: none } to { transform: ${away} } }`,
      `.rk-drawer-content[data-placement="${placement}"][data-state="open"] { animation: rk-drawer-in-${placement} 280ms ease-out }`,
      `.rk-drawer-content[data-placement="${placement}"][data-state="closed"] { animation: rk-drawer-out-${placement} 280ms ease-out forwards }`,
    ]),
  ].join("\n"),
);

const cssLength = (value: number | string) => (typeof value === "number" ? `${value}px` : value);

/** Position, size, corners and the missing border on the side the panel is attached to. */
export function drawerGeometry(placement: DrawerPlacement, width: number | string, height: number | string): CSSProperties {
  const radius = "var(--radius-lg)";
  switch (placement) {
    case "right":
      return {
        top: 0,
        right: 0,
        bottom: 0,
        width: `min(${cssLength(width)}, calc(100vw - 32px))`,
        borderTopLeftRadius: radius,
        borderBottomLeftRadius: radius,
        borderRight: "none",
      };
    case "left":
      return {
        top: 0,
        bottom: 0,
        left: 0,
        width: `min(${cssLength(width)}, calc(100vw - 32px))`,
        borderTopRightRadius: radius,
        borderBottomRightRadius: radius,
        borderLeft: "none",
      };
    case "bottom":
      return {
        left: 0,
        right: 0,
        bottom: 0,
        width: "100%",
        height: `min(${cssLength(height)}, calc(100vh - 32px))`,
        borderTopLeftRadius: radius,
        borderTopRightRadius: radius,
        borderBottom: "none",
      };
  }
}

function DrawerOverlay({ className, style, ...props }: ComponentProps<typeof Dialog.Overlay>) {
  const layer = useStackingLayer("dialogOverlay", OVERLAY_LAYERS.dialogOverlay);
  return (
    <Dialog.Overlay className={cn("rk-drawer-overlay", className)} style={{ ...backdropLook, zIndex: layer.zIndex, ...style }} {...props} />
  );
}

export interface DrawerContentProps extends ComponentProps<typeof Dialog.Content> {
  placement?: DrawerPlacement;
  width?: number | string;
  height?: number | string;
  hideCloseButton?: boolean;
}

function DrawerContent({
  placement = "right",
  width = 480,
  height = "50vh",
  hideCloseButton = false,
  className,
  style,
  children,
  ...props
}: DrawerContentProps) {
  return (
    <OverlayPortal kind="dialogContent" level={OVERLAY_LAYERS.dialogContent} portal={Dialog.Portal} backdrop={<DrawerOverlay />}>
      {(layer) => (
        <Dialog.Content
          className={cn("rk-drawer-content", className)}
          data-placement={placement}
          style={{
            position: "fixed",
            ...panelLook,
            ...drawerGeometry(placement, width, height),
            zIndex: layer.zIndex,
            ...style,
          }}
          {...props}
        >
          {children}
          {!hideCloseButton && <OverlayCloseButton top="12px" />}
        </Dialog.Content>
      )}
    </OverlayPortal>
  );
}

function DrawerHeader({ style, ...props }: ComponentProps<"div">) {
  return <div style={{ ...headerLook(true), ...style }} {...props} />;
}

function DrawerTitle({ style, ...props }: ComponentProps<typeof Dialog.Title>) {
  return <Dialog.Title style={{ ...titleLook, ...style }} {...props} />;
}

function DrawerDescription({ style, ...props }: ComponentProps<typeof Dialog.Description>) {
  return <Dialog.Description style={{ ...descriptionLook, ...style }} {...props} />;
}

function DrawerBody({ style, ...props }: ComponentProps<"div">) {
  return <div style={{ ...bodyLook(true), ...style }} {...props} />;
}

function DrawerFooter({ style, ...props }: ComponentProps<"div">) {
  return <div style={{ ...footerLook, ...style }} {...props} />;
}

function DrawerRoot(props: ComponentProps<typeof Dialog.Root>) {
  return <Dialog.Root {...props} />;
}

export const Drawer = Object.assign(DrawerRoot, {
  Root: DrawerRoot,
  Trigger: Dialog.Trigger,
  Portal: Dialog.Portal,
  Overlay: DrawerOverlay,
  Content: DrawerContent,
  Header: DrawerHeader,
  Title: DrawerTitle,
  Description: DrawerDescription,
  Body: DrawerBody,
  Footer: DrawerFooter,
  Close: Dialog.Close,
});
