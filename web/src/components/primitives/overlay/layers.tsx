// Where each overlay sits in the stacking order, and how a layer opened from inside another
// overlay (a menu in a dialog, a confirmation from a popover) rises above the one it came from.
import { createContext, useContext, type CSSProperties, type ReactNode } from "react";

import { Z_LAYERS } from "@/styles/zLayers";

export const OVERLAY_LAYERS = {
  dialogOverlay: Z_LAYERS.modalOverlay,
  dialogContent: Z_LAYERS.modalContent,
  // The level of the floating-menu class: above a dialog, below what is opened from inside it.
  floatingMenu: 75,
  tooltip: 80,
  morePopover: 60,
  // The older component layer's popovers, menus, tooltips and alert dialog.
  classic: 50,
  // The image lightbox's backdrop; its image and close button stand one and two above it.
  lightbox: 100,
  // The custom colour picker, over everything, the swatch popover it is opened from included.
  colorPicker: 600,
} as const;

// Offsets above the enclosing overlay's own level: floating panels just above it, tooltips above
// those, a dialog opened from it above both. From a top-level dialog (71) these give the same 75
// and 80 that menus and tooltips have anyway.
const ABOVE_ENCLOSING = {
  floating: 4,
  tooltip: 9,
  dialogOverlay: 10,
  dialogContent: 11,
} as const;

export type LayerKind = keyof typeof ABOVE_ENCLOSING;

const EnclosingLayerContext = createContext<number | null>(null);

/** Marks its children as opened from an overlay at `layer`. */
export function EnclosingLayer({ layer, children }: { layer: number; children: ReactNode }) {
  return <EnclosingLayerContext.Provider value={layer}>{children}</EnclosingLayerContext.Provider>;
}

export interface StackingLayer {
  zIndex: number;
  // True when the layer had to rise above an enclosing overlay, so its own class no longer holds.
  raised: boolean;
}

export function useStackingLayer(kind: LayerKind, own: number): StackingLayer {
  const enclosing = useContext(EnclosingLayerContext);
  if (enclosing === null) return { zIndex: own, raised: false };
  const zIndex = Math.max(own, enclosing + ABOVE_ENCLOSING[kind]);
  return { zIndex, raised: zIndex !== own };
}

/** The caller's style, with the raised level when a class gives the layer's usual one. */
export function raisedStyle(layer: StackingLayer, style?: CSSProperties): CSSProperties | undefined {
  return layer.raised ? { ...style, zIndex: layer.zIndex } : style;
}
