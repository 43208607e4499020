// The canonical confirmation dialog: like the modal on a desktop, without a close button or a
// phone variant. A press outside does not dismiss it; Escape, Cancel and the action do.
import type { ComponentProps, CSSProperties } from "react";
import * as Alert from "radix-ui/alert-dialog";

import { cn } from "@/lib/util/cn";
import { Button, type ButtonProps } from "./Button";
import { installStyleOnce } from "@/lib/appearance/installStyleOnce";
import { backdropLook, centredDialogMotion, descriptionLook, footerLook, headerLook, panelLook, titleLook } from "./overlay/dialogParts";
import { OVERLAY_LAYERS, useStackingLayer } from "./overlay/layers";
import { OverlayPortal } from "./overlay/OverlayPortal";

export const ALERT_DIALOG_WIDTHS = { sm: 400, md: 560 } as const;
export type AlertDialogSize = keyof typeof ALERT_DIALOG_WIDTHS;

installStyleOnce("rk-alert-dialog-motion", centredDialogMotion("rk-alert-dialog-overlay", "rk-alert-dialog-content"));

function AlertDialogOverlay({ className, style, ...props }: ComponentProps<typeof Alert.Overlay>) {
  const layer = useStackingLayer("dialogOverlay", OVERLAY_LAYERS.dialogOverlay);
  return (
    <Alert.Overlay
      className={cn("rk-alert-dialog-overlay", className)}
      style={{ ...backdropLook, zIndex: layer.zIndex, ...style }}
      {...props}
    />
  );
}

export interface AlertDialogContentProps extends ComponentProps<typeof Alert.Content> {
  size?: AlertDialogSize;
}

function AlertDialogContent({ size = "sm", className, style, children, ...props }: AlertDialogContentProps) {
  const geometry: CSSProperties = {
    position: "fixed",
    top: "50%",
    left: "50%",
    transform: "translate(-50%, -50%)",
    width: `min(${ALERT_DIALOG_WIDTHS[size]}px, calc(100vw - 32px))`,
    maxHeight: "calc(100vh - 64px)",
    borderRadius: "var(--radius-lg)",
  };
  return (
    <OverlayPortal kind="dialogContent" level={OVERLAY_LAYERS.dialogContent} portal={Alert.Portal} backdrop={<AlertDialogOverlay />}>
      {(layer) => (
        <Alert.Content
          className={cn("rk-alert-dialog-content", className)}
          style={{ ...geometry, ...panelLook, zIndex: layer.zIndex, ...style }}
          {...props}
        >
          {children}
        </Alert.Content>
      )}
    </OverlayPortal>
  );
}

function AlertDialogHeader({ style, ...props }: ComponentProps<"div">) {
  return <div style={{ ...headerLook(false), ...style }} {...props} />;
}

function AlertDialogTitle({ style, ...props }: ComponentProps<typeof Alert.Title>) {
  return <Alert.Title style={{ ...titleLook, ...style }} {...props} />;
}

function AlertDialogDescription({ style, ...props }: ComponentProps<typeof Alert.Description>) {
  return <Alert.Description style={{ ...descriptionLook, ...style }} {...props} />;
}

const alertBodyLook: CSSProperties = {
  padding: "16px 20px",
  flex: "1 1 auto",
  minHeight: 0,
  overflowY: "auto",
  fontSize: 14,
  letterSpacing: "0.007em",
  color: "var(--text-sec)",
  lineHeight: 1.5,
};

function AlertDialogBody({ style, ...props }: ComponentProps<"div">) {
  return <div style={{ ...alertBodyLook, ...style }} {...props} />;
}

function AlertDialogFooter({ style, ...props }: ComponentProps<"div">) {
  return <div style={{ ...footerLook, ...style }} {...props} />;
}

function AlertDialogAction({ variant = "destructive", size = "md", ...props }: ButtonProps) {
  return (
    <Alert.Action asChild>
      <Button variant={variant} size={size} {...props} />
    </Alert.Action>
  );
}

function AlertDialogCancel({ variant = "secondary", size = "md", ...props }: ButtonProps) {
  return (
    <Alert.Cancel asChild>
      <Button variant={variant} size={size} {...props} />
    </Alert.Cancel>
  );
}

function AlertDialogRoot(props: ComponentProps<typeof Alert.Root>) {
  return <Alert.Root {...props} />;
}

export const AlertDialog = Object.assign(AlertDialogRoot, {
  Root: AlertDialogRoot,
  Trigger: Alert.Trigger,
  Portal: Alert.Portal,
  Overlay: AlertDialogOverlay,
  Content: AlertDialogContent,
  Header: AlertDialogHeader,
  Title: AlertDialogTitle,
  Description: AlertDialogDescription,
  Body: AlertDialogBody,
  Footer: AlertDialogFooter,
  Action: AlertDialogAction,
  Cancel: AlertDialogCancel,
});
