// The canonical modal dialog: a centred panel on a dimmed, blurred backdrop; on a phone it takes
// the whole screen inside the safe area. Focus stays inside while open and returns to the trigger.
import type { ComponentProps, CSSProperties, ReactNode } from "react";
import * as Dialog from "radix-ui/dialog";

import { cn } from "@/lib/util/cn";
import { installStyleOnce } from "@/lib/appearance/installStyleOnce";
import { useIsMobile } from "@/lib/host/useIsMobile";
import {
  backdropLook,
  bodyLook,
  centredDialogMotion,
  descriptionLook,
  footerLook,
  headerLook,
  OverlayCloseButton,
  panelLook,
  titleLook,
} from "./overlay/dialogParts";
import { OVERLAY_LAYERS, useStackingLayer } from "./overlay/layers";
import { OverlayPortal } from "./overlay/OverlayPortal";

export const MODAL_WIDTHS = { sm: 400, md: 560, lg: 800, xl: 1100 } as const;
export type ModalSize = keyof typeof MODAL_WIDTHS;

// The phone rules come after the centred ones and are more specific, so they win.
installStyleOnce(
  "rk-modal-motion",
  `${centredDialogMotion("rk-modal-overlay", "rk-modal-content")}
@keyframes rk-modal-rise-in { from { opacity: 0; transform: translateY(2%) } to { opacity: 1; transform: none } }
@keyframes rk-modal-rise-out { from { opacity: 1; transform: none } to { opacity: 0; transform: translateY(2%) } }
.rk-modal-content.rk-modal-content--mobile[data-state="open"] { animation: rk-modal-rise-in 220ms ease-out }
.rk-modal-content.rk-modal-content--mobile[data-state="closed"] { animation: rk-modal-rise-out 180ms ease-in forwards }
`,
);

const centred = (size: ModalSize): CSSProperties => ({
  position: "fixed",
  top: "50%",
  left: "50%",
  transform: "translate(-50%, -50%)",
  width: `min(${MODAL_WIDTHS[size]}px, calc(100vw - 32px))`,
  maxHeight: "calc(100vh - 64px)",
  borderRadius: "var(--radius-lg)",
});

const fullScreen: CSSProperties = {
  top: 0,
  right: 0,
  bottom: 0,
  left: 0,
  transform: "none",
  width: "100vw",
  height: "100dvh",
  maxHeight: "100dvh",
  borderRadius: 0,
  paddingTop: "env(safe-area-inset-top)",
  paddingRight: "env(safe-area-inset-right)",
  paddingBottom: "env(safe-area-inset-bottom)",
  paddingLeft: "env(safe-area-inset-left)",
};

function ModalOverlay({ className, style, ...props }: ComponentProps<typeof Dialog.Overlay>) {
  const layer = useStackingLayer("dialogOverlay", OVERLAY_LAYERS.dialogOverlay);
  return (
    <Dialog.Overlay className={cn("rk-modal-overlay", className)} style={{ ...backdropLook, zIndex: layer.zIndex, ...style }} {...props} />
  );
}

export interface ModalContentProps extends Omit<ComponentProps<typeof Dialog.Content>, "title"> {
  size?: ModalSize;
  title?: ReactNode;
  description?: ReactNode;
  footer?: ReactNode;
  hideCloseButton?: boolean;
}

function ModalContent({
  size = "md",
  title,
  description,
  footer,
  hideCloseButton = false,
  className,
  style,
  children,
  ...props
}: ModalContentProps) {
  const mobile = useIsMobile();
  const slotted = title !== undefined || description !== undefined || footer !== undefined;
  const undescribed = slotted && description === undefined ? { "aria-describedby": undefined } : {};
  return (
    <OverlayPortal kind="dialogContent" level={OVERLAY_LAYERS.dialogContent} portal={Dialog.Portal} backdrop={<ModalOverlay />}>
      {(layer) => (
        <Dialog.Content
          className={cn("rk-modal-content", mobile && "rk-modal-content--mobile", className)}
          style={{ ...centred(size), ...panelLook, zIndex: layer.zIndex, ...style, ...(mobile ? fullScreen : null) }}
          {...undescribed}
          {...props}
        >
          {slotted ? (
            <>
              {(title !== undefined || description !== undefined) && (
                <ModalHeader withCloseButton={!hideCloseButton}>
                  {title !== undefined && <ModalTitle>{title}</ModalTitle>}
                  {description !== undefined && <ModalDescription>{description}</ModalDescription>}
                </ModalHeader>
              )}
              <ModalBody>{children}</ModalBody>
              {footer !== undefined && <ModalFooter>{footer}</ModalFooter>}
            </>
          ) : (
            children
          )}
          {!hideCloseButton && <OverlayCloseButton top={mobile ? "calc(env(safe-area-inset-top) + 12px)" : "12px"} />}
        </Dialog.Content>
      )}
    </OverlayPortal>
  );
}

function ModalHeader({ withCloseButton = true, style, ...props }: ComponentProps<"div"> & { withCloseButton?: boolean }) {
  return <div style={{ ...headerLook(withCloseButton), ...style }} {...props} />;
}

function ModalTitle({ style, ...props }: ComponentProps<typeof Dialog.Title>) {
  return <Dialog.Title style={{ ...titleLook, ...style }} {...props} />;
}

function ModalDescription({ style, ...props }: ComponentProps<typeof Dialog.Description>) {
  return <Dialog.Description style={{ ...descriptionLook, ...style }} {...props} />;
}

function ModalBody({ style, ...props }: ComponentProps<"div">) {
  const mobile = useIsMobile();
  return <div style={{ ...bodyLook(mobile), ...style }} {...props} />;
}

function ModalFooter({ style, ...props }: ComponentProps<"div">) {
  return <div style={{ ...footerLook, ...style }} {...props} />;
}

function ModalRoot(props: ComponentProps<typeof Dialog.Root>) {
  return <Dialog.Root {...props} />;
}

export const Modal = Object.assign(ModalRoot, {
  Root: ModalRoot,
  Trigger: Dialog.Trigger,
  Portal: Dialog.Portal,
  Overlay: ModalOverlay,
  Content: ModalContent,
  Header: ModalHeader,
  Title: ModalTitle,
  Description: ModalDescription,
  Body: ModalBody,
  Footer: ModalFooter,
  Close: Dialog.Close,
});
