// The panel the new-project wizard and the project settings dialog share: rendered into the
// document body above everything, springing in from a little lower and smaller over a fading
// backdrop. Each dialog brings its own backdrop tint and height limit.
import * as Dialog from "radix-ui/dialog";
import { motion } from "motion/react";
import type { CSSProperties, ReactNode } from "react";

import { Modal } from "@/components/primitives/Modal";
import { panelLook } from "@/components/primitives/overlay/dialogParts";
import { OVERLAY_LAYERS } from "@/components/primitives/overlay/layers";
import { OverlayPortal } from "@/components/primitives/overlay/OverlayPortal";

const PANEL_SPRING = { type: "spring", stiffness: 400, damping: 30 } as const;

const panelStyle: CSSProperties = {
  ...panelLook,
  position: "fixed",
  top: "50%",
  left: "50%",
  // The individual translate property centres the panel, leaving `transform` to the spring.
  translate: "-50% -50%",
  width: "min(680px, calc(100vw - 32px))",
  maxHeight: "calc(100vh - 64px)",
  borderRadius: 16,
  border: "1px solid var(--border)",
  boxShadow: "0 24px 64px rgba(0, 0, 0, 0.18), 0 4px 16px rgba(0, 0, 0, 0.08)",
};

export interface ProjectDialogFrameProps {
  open: boolean;
  onClose(): void;
  testId: string;
  overlayStyle?: CSSProperties;
  style?: CSSProperties;
  children: ReactNode;
}

export function ProjectDialogFrame({ open, onClose, testId, overlayStyle, style, children }: ProjectDialogFrameProps) {
  return (
    <Modal open={open} onOpenChange={(next) => !next && onClose()}>
      <OverlayPortal
        kind="dialogContent"
        level={OVERLAY_LAYERS.dialogContent}
        portal={Modal.Portal}
        backdrop={<Modal.Overlay style={overlayStyle} />}
      >
        {(layer) => (
          <Dialog.Content asChild aria-describedby={undefined}>
            <motion.div
              data-testid={testId}
              initial={{ opacity: 0, y: 24, scale: 0.97 }}
              animate={{ opacity: 1, y: 0, scale: 1 }}
              transition={PANEL_SPRING}
              style={{ ...panelStyle, zIndex: layer.zIndex, ...style }}
            >
              {children}
            </motion.div>
          </Dialog.Content>
        )}
      </OverlayPortal>
    </Modal>
  );
}
