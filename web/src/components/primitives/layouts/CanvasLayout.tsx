// The frame of a full-bleed canvas: an optional tool panel on the left, the surface filling the
// rest, and controls floating over the surface.
import type { CSSProperties, ReactNode } from "react";

import { boxSlot, passThroughSlot, pickSlots } from "./slots";

const SLOTS = ["CanvasLayoutLeftPanel", "CanvasLayoutSurface", "CanvasLayoutFloatingToolbar", "CanvasLayoutFloatingControls"] as const;

const FLOAT_INSET = 24;
const FLOATING_LAYER = 10;

const LeftPanel = boxSlot("CanvasLayoutLeftPanel", { padding: 12 });
const Surface = boxSlot("CanvasLayoutSurface", { width: "100%", height: "100%" });
const FloatingToolbar = passThroughSlot("CanvasLayoutFloatingToolbar");
const FloatingControls = passThroughSlot("CanvasLayoutFloatingControls");

export interface CanvasLayoutProps {
  children?: ReactNode;
  className?: string;
  style?: CSSProperties;
}

function CanvasLayoutFrame({ children, className, style }: CanvasLayoutProps) {
  const slots = pickSlots(children, SLOTS);
  const leftPanel = slots.CanvasLayoutLeftPanel;
  const toolbar = slots.CanvasLayoutFloatingToolbar;
  const controls = slots.CanvasLayoutFloatingControls;
  return (
    <div className={className} style={{ display: "flex", width: "100%", height: "100%", overflow: "hidden", ...style }}>
      {leftPanel.length > 0 ? (
        <aside
          data-rk-layout-part="left-panel"
          style={{
            width: 240,
            flexShrink: 0,
            borderRight: "1px solid var(--border-sub)",
            overflowY: "auto",
            background: "var(--bg-surface)",
          }}
        >
          {leftPanel}
        </aside>
      ) : null}
      <div data-rk-layout-part="surface" style={{ position: "relative", flex: 1, minWidth: 0, overflow: "hidden" }}>
        {slots.CanvasLayoutSurface}
        {toolbar.length > 0 ? (
          <div
            data-rk-layout-part="floating-toolbar"
            style={{ position: "absolute", bottom: FLOAT_INSET, left: "50%", transform: "translateX(-50%)", zIndex: FLOATING_LAYER }}
          >
            {toolbar}
          </div>
        ) : null}
        {controls.length > 0 ? (
          <div
            data-rk-layout-part="floating-controls"
            style={{
              position: "absolute",
              bottom: FLOAT_INSET,
              right: FLOAT_INSET,
              zIndex: FLOATING_LAYER,
              display: "flex",
              flexDirection: "column",
              alignItems: "flex-end",
              gap: 8,
            }}
          >
            {controls}
          </div>
        ) : null}
      </div>
    </div>
  );
}

export const CanvasLayout = Object.assign(CanvasLayoutFrame, { LeftPanel, Surface, FloatingToolbar, FloatingControls });
