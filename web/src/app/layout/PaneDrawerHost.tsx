// The drawer row of a keep-alive pane: it follows its own width, so a narrow pane floats its
// drawers over the content instead of squeezing the content below a usable width.
import { useLayoutEffect, useMemo, useState, type ReactNode } from "react";

import {
  PASSTHROUGH_STYLE,
  PageDrawerRow,
  usePageDrawers,
  type DrawerDescription,
  type DrawerSideName,
  type PageDrawerSet,
  type PageDrawers,
} from "@/components/frame/PageDrawers";
import { planPaneDrawers, type PaneDrawerSide } from "./paneDrawerLayout";
import { panelWidth } from "@/components/frame/SidePanel";

// A shell-scoped pane's drawers are drawn by the shell, not here.
const NO_DRAWERS: PageDrawerSet = {};

function asClosed(drawer: DrawerDescription | undefined): DrawerDescription | undefined {
  return drawer && { ...drawer, permanent: false, hideEdgeToggle: drawer.hideEdgeToggle === true || drawer.permanent === true };
}

// Measured again whenever the host starts laying out, since a pass-through host has no box.
function useElementWidth(element: HTMLElement | null, laidOut: boolean): number {
  const [width, setWidth] = useState(0);
  useLayoutEffect(() => {
    if (!element || !laidOut) return;
    setWidth(element.getBoundingClientRect().width);
    if (typeof ResizeObserver === "undefined") return;
    const observer = new ResizeObserver((entries) => {
      const entry = entries[entries.length - 1];
      if (entry) setWidth(entry.contentRect.width);
    });
    observer.observe(element);
    return () => observer.disconnect();
  }, [element, laidOut]);
  return width;
}

interface OpenOrder {
  left: boolean;
  right: boolean;
  last: DrawerSideName | null;
}

// Which side was opened most recently, derived while rendering so no frame shows the wrong one.
function useLastOpened(left: boolean, right: boolean): DrawerSideName | null {
  const [order, setOrder] = useState<OpenOrder>({ left, right, last: null });
  if (order.left === left && order.right === right) return order.last;
  const last = right && !order.right ? "right" : left && !order.left ? "left" : order.last;
  setOrder({ left, right, last });
  return last;
}

export function PaneDrawerHost({ children }: { children: ReactNode }) {
  const drawers = usePageDrawers();
  const [element, setElement] = useState<HTMLDivElement | null>(null);
  const [resized, setResized] = useState<Readonly<Record<string, number>>>({});

  const own = drawers.scope === "pane" ? drawers.drawers : NO_DRAWERS;
  const passthrough = !own.left && !own.right;
  const hostWidth = useElementWidth(element, !passthrough);
  const shown = (drawer: DrawerDescription | undefined, open: boolean) => drawer !== undefined && (drawer.permanent === true || open);
  const leftShown = shown(own.left, drawers.leftOpen);
  const rightShown = shown(own.right, drawers.rightOpen);
  const lastOpened = useLastOpened(leftShown, rightShown);

  const side = (drawer: DrawerDescription | undefined, isShown: boolean): PaneDrawerSide | undefined =>
    drawer && {
      shown: isShown,
      width: resized[drawer.id] ?? panelWidth({ ...drawer, width: drawer.defaultWidth ?? 240, persistId: drawer.id }),
    };
  const plan = planPaneDrawers(hostWidth, { left: side(own.left, leftShown), right: side(own.right, rightShown) }, lastOpened);

  // The suppressed side is drawn closed but keeps its open flag, so it shows again once the pane
  // is wide enough; a permanent drawer is drawn closed for as long too.
  const laidOut = useMemo<PageDrawers>(() => {
    const hidden = plan.suppressed;
    const drawn = hidden ? { ...own, [hidden]: asClosed(own[hidden]) } : own;
    return {
      ...drawers,
      drawers: drawn,
      leftOpen: drawers.leftOpen && hidden !== "left",
      rightOpen: drawers.rightOpen && hidden !== "right",
    };
  }, [drawers, own, plan.suppressed]);

  const remember = (drawer: DrawerDescription | undefined) => (width: number) => {
    if (drawer) setResized((current) => ({ ...current, [drawer.id]: width }));
  };

  const overlay = plan.mode === "overlay";
  // One tree whether or not drawers are set, so the pane's page is never remounted by them.
  return (
    <div
      ref={setElement}
      data-pane-drawer-host=""
      data-pane-drawer-passthrough={passthrough ? "1" : "0"}
      data-drawer-mode={plan.mode}
      data-drawer-suppressed={plan.suppressed ?? ""}
      style={passthrough ? PASSTHROUGH_STYLE : { position: "relative", width: "100%", height: "100%", minWidth: 0 }}
    >
      <PageDrawerRow
        drawers={laidOut}
        rowStyle={passthrough ? PASSTHROUGH_STYLE : { height: "100%" }}
        contentStyle={passthrough ? PASSTHROUGH_STYLE : undefined}
        overlay={{ left: overlay, right: overlay }}
        clampWidth={plan.cap}
        onResizeCommit={{ left: remember(own.left), right: remember(own.right) }}
      >
        {children}
      </PageDrawerRow>
    </div>
  );
}
