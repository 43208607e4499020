// The frame of an editor: a toolbar band, side panels around a centred writing column, and a
// status footer.
import type { CSSProperties, ReactNode } from "react";

import { LayoutToolbarBand } from "./LayoutToolbarBand";
import { boxSlot, passThroughSlot, pickSlots } from "./slots";

const SLOTS = [
  "DocumentLayoutToolbarLeft",
  "DocumentLayoutToolbarRight",
  "DocumentLayoutLeftPanel",
  "DocumentLayoutCanvas",
  "DocumentLayoutRightPanel",
  "DocumentLayoutFooter",
] as const;

const PAGE_GUTTER = "var(--space-6, 24px)";
const WRITING_COLUMN_MAX = 760;

const ToolbarLeft = passThroughSlot("DocumentLayoutToolbarLeft");
const ToolbarRight = passThroughSlot("DocumentLayoutToolbarRight");
const LeftPanel = boxSlot("DocumentLayoutLeftPanel", { padding: 12 });
const Canvas = passThroughSlot("DocumentLayoutCanvas");
const RightPanel = boxSlot("DocumentLayoutRightPanel", { padding: 12 });
const Footer = passThroughSlot("DocumentLayoutFooter");

const SIDE_PANEL: CSSProperties = { flexShrink: 0, overflowY: "auto", background: "var(--bg-surface)" };

export interface DocumentLayoutProps {
  children?: ReactNode;
  className?: string;
  style?: CSSProperties;
}

function DocumentLayoutFrame({ children, className, style }: DocumentLayoutProps) {
  const slots = pickSlots(children, SLOTS);
  const left = slots.DocumentLayoutToolbarLeft;
  const right = slots.DocumentLayoutToolbarRight;
  const leftPanel = slots.DocumentLayoutLeftPanel;
  const rightPanel = slots.DocumentLayoutRightPanel;
  const footer = slots.DocumentLayoutFooter;
  return (
    <div className={className} style={{ display: "flex", flexDirection: "column", height: "100%", overflow: "hidden", ...style }}>
      {left.length + right.length > 0 ? <LayoutToolbarBand variant="toolbar" left={left} right={right} /> : null}
      <div style={{ display: "flex", flex: 1, minHeight: 0, overflow: "hidden" }}>
        {leftPanel.length > 0 ? (
          <aside data-rk-layout-part="left-panel" style={{ ...SIDE_PANEL, width: 240, borderRight: "1px solid var(--border-sub)" }}>
            {leftPanel}
          </aside>
        ) : null}
        <div
          data-rk-layout-part="canvas"
          style={{ flex: 1, minWidth: 0, overflowY: "auto", display: "flex", flexDirection: "column", alignItems: "center" }}
        >
          <div style={{ width: "100%", maxWidth: WRITING_COLUMN_MAX, padding: PAGE_GUTTER, flexGrow: 1, boxSizing: "border-box" }}>
            {slots.DocumentLayoutCanvas}
          </div>
        </div>
        {rightPanel.length > 0 ? (
          <aside data-rk-layout-part="right-panel" style={{ ...SIDE_PANEL, width: 280, borderLeft: "1px solid var(--border-sub)" }}>
            {rightPanel}
          </aside>
        ) : null}
      </div>
      {footer.length > 0 ? (
        <footer
          data-rk-layout-part="footer"
          style={{
            height: 36,
            flexShrink: 0,
            display: "flex",
            alignItems: "center",
            padding: "0 16px",
            gap: 12,
            borderTop: "1px solid var(--border-sub)",
            background: "var(--bg-surface)",
            color: "var(--text-ter)",
            fontSize: 12,
            letterSpacing: "0.016em",
          }}
        >
          {footer}
        </footer>
      ) : null}
    </div>
  );
}

export const DocumentLayout = Object.assign(DocumentLayoutFrame, {
  ToolbarLeft,
  ToolbarRight,
  LeftPanel,
  Canvas,
  RightPanel,
  Footer,
});
