// What the canonical modal, alert dialog and drawer share: the dimmed backdrop, the elevated panel,
// the header/body/footer looks, the close button and the shape of their motion style sheets.
import type { CSSProperties } from "react";
import * as Dialog from "radix-ui/dialog";

import { cn } from "@/lib/util/cn";
import { Icon } from "../../icons/Icon";

export const backdropLook: CSSProperties = {
  position: "fixed",
  inset: 0,
  background: "rgba(0,0,0,0.6)",
  backdropFilter: "blur(4px)",
  WebkitBackdropFilter: "blur(4px)",
};

export const panelLook: CSSProperties = {
  display: "flex",
  flexDirection: "column",
  background: "var(--bg-elevated)",
  color: "var(--text-pri)",
  border: "1px solid var(--border-elevated)",
  boxShadow: "var(--shadow-elevated)",
  outline: "none",
};

// The header leaves 56 px on the right for the close button unless the panel has none.
export const headerLook = (withCloseButton: boolean): CSSProperties => ({
  display: "flex",
  flexDirection: "column",
  gap: 4,
  padding: withCloseButton ? "16px 56px 12px 20px" : "16px 20px 12px",
  borderBottom: "1px solid var(--border-sub)",
});

export const titleLook: CSSProperties = {
  fontSize: 16,
  letterSpacing: 0,
  fontWeight: 600,
  color: "var(--text-pri)",
  lineHeight: 1.3,
  margin: 0,
};

export const descriptionLook: CSSProperties = {
  fontSize: 13,
  letterSpacing: "0.011em",
  color: "var(--text-sec)",
  lineHeight: 1.4,
  margin: 0,
};

export const bodyLook = (grow: boolean): CSSProperties => ({
  padding: "16px 20px",
  overflowY: "auto",
  minHeight: 0,
  flex: grow ? "1 1 auto" : "0 1 auto",
});

export const footerLook: CSSProperties = {
  display: "flex",
  flexDirection: "row",
  justifyContent: "flex-end",
  gap: 8,
  padding: "12px 20px 16px",
  borderTop: "1px solid var(--border-sub)",
};

/** Fade rules for a backdrop and a centred panel keyed on the primitive's open state. */
export function centredDialogMotion(overlayClass: string, contentClass: string): string {
  const centred = "translate(-50%, -50%)";
  return `
@keyframes ${overlayClass}-in { from { opacity: 0 } to { opacity: 1 } }
@keyframes ${overlayClass}-out { from { opacity: 1 } to { opacity: 0 } }
@keyframes ${contentClass}-in { from { opacity: 0; transform: ${centred} scale(0.96) } to { opacity: 1; transform: ${centred} scale(1) } }
@keyframes ${contentClass}-out { from { opacity: 1; transform: ${centred} scale(1) } to { opacity: 0; transform: ${centred} scale(0.96) } }
.${overlayClass}[data-state="open"] { animation: ${overlayClass}-in 200ms ease-out }
.${overlayClass}[data-state="closed"] { animation: ${overlayClass}-out 200ms ease-out forwards }
.${contentClass}[data-state="open"] { animation: ${contentClass}-in 200ms ease-out }
.${contentClass}[data-state="closed"] { animation: ${contentClass}-out 200ms ease-out forwards }
`;
}

export function OverlayCloseButton({ top }: { top: string }) {
  return (
    <Dialog.Close
      aria-label="Close"
      className={cn(
        "flex cursor-pointer items-center justify-center border-0 bg-transparent p-0 text-[var(--text-sec)]",
        "transition-[background-color,color] duration-[80ms] ease-linear",
        "hover:bg-[var(--bg-hover)] hover:text-[var(--text-pri)]",
      )}
      style={{ position: "absolute", top, right: 12, width: 28, height: 28, borderRadius: "var(--radius-sm)" }}
    >
      <Icon name="x" size="sm" />
    </Dialog.Close>
  );
}
