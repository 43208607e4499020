// The frame of an ordinary page: the action band, the breadcrumb, then the body with an
// optional side panel beside it.
import type { CSSProperties, ReactNode } from "react";

import { LayoutToolbarBand } from "./LayoutToolbarBand";
import { boxSlot, passThroughSlot, pickSlots } from "./slots";

const SLOTS = [
  "PageLayoutBreadcrumb",
  "PageLayoutActionsLeft",
  "PageLayoutActionsCenter",
  "PageLayoutActionsRight",
  "PageLayoutBody",
  "PageLayoutSidebar",
] as const;

const Breadcrumb = boxSlot("PageLayoutBreadcrumb", {
  display: "flex",
  alignItems: "center",
  gap: 6,
  fontSize: 13,
  letterSpacing: "0.011em",
  color: "var(--text-sec)",
});
const ActionsLeft = passThroughSlot("PageLayoutActionsLeft");
const ActionsCenter = passThroughSlot("PageLayoutActionsCenter");
const ActionsRight = passThroughSlot("PageLayoutActionsRight");
const Body = boxSlot("PageLayoutBody", { height: "100%" });
const Sidebar = boxSlot("PageLayoutSidebar", { height: "100%", overflow: "auto" });

export interface PageLayoutProps {
  children?: ReactNode;
  className?: string;
  style?: CSSProperties;
}

function PageLayoutFrame({ children, className, style }: PageLayoutProps) {
  const slots = pickSlots(children, SLOTS);
  const left = slots.PageLayoutActionsLeft;
  const center = slots.PageLayoutActionsCenter;
  const right = slots.PageLayoutActionsRight;
  const hasActions = left.length + center.length + right.length > 0;
  const sidebar = slots.PageLayoutSidebar;
  return (
    <div className={className} style={{ display: "flex", flexDirection: "column", height: "100%", minHeight: 0, gap: 0, ...style }}>
      {hasActions ? <LayoutToolbarBand variant="page" left={left} center={center} right={right} /> : null}
      {slots.PageLayoutBreadcrumb.length > 0 ? <div style={{ marginBottom: 16 }}>{slots.PageLayoutBreadcrumb}</div> : null}
      <div style={{ display: "flex", flex: 1, minHeight: 0, gap: 24 }}>
        <div data-rk-layout-part="body" style={{ flex: 1, minWidth: 0, minHeight: 0 }}>
          {slots.PageLayoutBody}
        </div>
        {sidebar.length > 0 ? (
          <aside
            data-rk-layout-part="sidebar"
            style={{ width: 320, flex: "0 0 320px", borderLeft: "1px solid var(--border-sub)", overflow: "auto" }}
          >
            {sidebar}
          </aside>
        ) : null}
      </div>
    </div>
  );
}

export const PageLayout = Object.assign(PageLayoutFrame, {
  Breadcrumb,
  ActionsLeft,
  ActionsCenter,
  ActionsRight,
  Body,
  Sidebar,
});
