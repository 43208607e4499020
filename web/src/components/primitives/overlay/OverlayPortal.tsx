// The wrapper every overlay is drawn in: a portal into the document body at a stacking layer,
// risen above the overlay it was opened from, with what it holds marked as opened from it (so a
// menu or a confirmation opened inside rises above it in turn).
import type { ComponentType, ReactNode } from "react";
import { createPortal } from "react-dom";

import { EnclosingLayer, useStackingLayer, type LayerKind, type StackingLayer } from "./layers";

/** Draws its children into the document body; nothing without a document. */
export function BodyPortal({ children }: { children?: ReactNode }) {
  if (typeof document === "undefined") return null;
  return createPortal(children, document.body);
}

export interface OverlayPortalProps {
  /** How the layer rises above an enclosing overlay (see `layers`). */
  kind: LayerKind;
  /** The layer's own level, from `OVERLAY_LAYERS` or `Z_LAYERS`. */
  level: number;
  /**
   * The overlay primitive's own portal, which keeps its presence and focus handling; a portal
   * into the document body otherwise.
   */
  portal?: ComponentType<{ children?: ReactNode }>;
  /**
   * A dialog's backdrop, drawn before the overlay in a portal of its own, where it still stands
   * at the level of what the dialog was opened from (it takes its own layer from there).
   */
  backdrop?: ReactNode;
  /** The overlay itself, given its layer (its level in `zIndex`). */
  children: (layer: StackingLayer) => ReactNode;
}

// The marker goes around the portal, not inside it: the primitives' portals watch their direct
// child for its exit animation, so the overlay's element must stay that child.
export function OverlayPortal({ kind, level, portal: Portal = BodyPortal, backdrop, children }: OverlayPortalProps) {
  const layer = useStackingLayer(kind, level);
  return (
    <>
      {backdrop === undefined ? null : <Portal>{backdrop}</Portal>}
      <EnclosingLayer layer={layer.zIndex}>
        <Portal>{children(layer)}</Portal>
      </EnclosingLayer>
    </>
  );
}
