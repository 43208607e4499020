// The frame proper: sidebar, top bar and body on a wide window (the sidebar floating over the
// content below 1280 px), or the phone layout below 768 px.
import { useMemo, useRef, useState, type ReactNode } from "react";

import { TopbarCollapseProvider } from "@/components/primitives/Button";
import { useShellScope } from "@/components/primitives/layouts/ShellScope";
import { useIsMobile } from "@/lib/host/useIsMobile";
import { Z_LAYERS } from "@/styles/zLayers";
import { isMobileShellEnabled } from "../navigation/mobileShell";
import { MobileLayout } from "../navigation/MobileLayout";
import { Sidebar } from "../navigation/Sidebar";
import {
  AppShellContext,
  SIDEBAR_COLLAPSED_WIDTH,
  SIDEBAR_WIDTH,
  type AppShellState,
  type LayoutMode,
  type ShellLayoutProps,
} from "@/components/frame/AppShellState";
import { ShellPageDrawers } from "@/components/frame/PageDrawers";
import { ShellTopbar } from "./ShellTopbar";
import { useSidebarCollapse } from "./sidebarCollapse";

const noop = () => {};

function innerStyle(layoutMode: LayoutMode, noPadding: boolean) {
  if (noPadding || layoutMode === "canvas") return { height: "100%" };
  if (layoutMode === "document") return { maxWidth: 760, margin: "0 auto", padding: "0 var(--space-6) var(--space-6)" };
  return { padding: "0 var(--grid-margin)", height: "100%" };
}

function ShellBody({
  layoutMode,
  noPadding,
  toolbar,
  children,
}: {
  layoutMode: LayoutMode;
  noPadding: boolean;
  toolbar?: ReactNode;
  children: ReactNode;
}) {
  const framed = layoutMode !== "canvas";
  return (
    <main
      role="main"
      className="shell-body"
      style={{
        flex: 1,
        minHeight: 0,
        overflow: "auto",
        background: "var(--bg-page)",
        borderTop: framed ? "1px solid var(--border-sub)" : undefined,
        borderLeft: framed ? "1px solid var(--border-sub)" : undefined,
        borderTopLeftRadius: framed ? "var(--radius-md)" : undefined,
      }}
    >
      {toolbar}
      <div style={innerStyle(layoutMode, noPadding)}>{children}</div>
    </main>
  );
}

export function ShellLayout({
  children,
  layoutMode: layoutModeProp,
  defaultSidebarCollapsed,
  topbar,
  toolbar,
  hideTopbar = false,
  topbarSlot,
  noPadding = false,
  hostsSidebar = true,
  hostsPageDrawers = true,
}: ShellLayoutProps) {
  const [ownMode, setLayoutMode] = useState<LayoutMode>("standard");
  const layoutMode = layoutModeProp ?? ownMode;
  const collapse = useSidebarCollapse(defaultSidebarCollapsed, hostsSidebar && layoutMode === "canvas");
  const isPhone = useIsMobile();
  const topbarRow = useRef<HTMLDivElement>(null);
  const scope = useShellScope();
  const phoneLayout = hostsSidebar && isPhone && isMobileShellEnabled();

  const state = useMemo<AppShellState>(
    () =>
      phoneLayout
        ? {
            sidebarCollapsed: true,
            setSidebarCollapsed: noop,
            toggleSidebar: noop,
            sidebarAnimating: false,
            belowAutoCollapse: true,
            layoutMode,
            setLayoutMode,
          }
        : {
            sidebarCollapsed: collapse.collapsed,
            setSidebarCollapsed: collapse.setCollapsed,
            toggleSidebar: collapse.toggle,
            sidebarAnimating: collapse.animating,
            belowAutoCollapse: collapse.belowAutoCollapse,
            layoutMode,
            setLayoutMode,
          },
    [phoneLayout, collapse.collapsed, collapse.setCollapsed, collapse.toggle, collapse.animating, collapse.belowAutoCollapse, layoutMode],
  );

  const body = hostsPageDrawers ? <ShellPageDrawers>{children}</ShellPageDrawers> : children;
  if (phoneLayout) {
    return (
      <AppShellContext.Provider value={state}>
        <MobileLayout sidebar={scope}>{body}</MobileLayout>
      </AppShellContext.Provider>
    );
  }

  const overlay = hostsSidebar && collapse.belowAutoCollapse;
  const width = collapse.collapsed ? SIDEBAR_COLLAPSED_WIDTH : SIDEBAR_WIDTH;
  return (
    <AppShellContext.Provider value={state}>
      <div
        className="flex h-full w-full"
        style={{ background: "var(--bg-app)", color: "var(--text-pri)", ["--sidebar-width" as string]: `${width}px`, position: "relative" }}
      >
        {hostsSidebar ? (
          <div style={overlay ? { position: "absolute", top: 0, bottom: 0, left: 0, zIndex: Z_LAYERS.sidebarOverlay } : { height: "100%" }}>
            <Sidebar />
          </div>
        ) : null}
        {overlay && !collapse.collapsed ? (
          <div
            data-testid="sidebar-scrim"
            aria-hidden
            onClick={() => collapse.setCollapsed(true)}
            style={{ position: "absolute", inset: 0, background: "rgba(0,0,0,0.4)", zIndex: Z_LAYERS.sidebarScrim }}
          />
        ) : null}
        <div
          className="flex min-w-0 flex-1 flex-col"
          style={{ background: "var(--bg-shell-chrome)", paddingLeft: overlay ? SIDEBAR_COLLAPSED_WIDTH : 0 }}
        >
          <TopbarCollapseProvider observeRef={topbarRow} sidebarAnimating={collapse.animating}>
            <div ref={topbarRow} style={{ flexShrink: 0 }}>
              {topbarSlot ?? (hideTopbar ? null : <ShellTopbar hostsSidebar={hostsSidebar} breadcrumb={topbar?.breadcrumb} />)}
            </div>
            <ShellBody layoutMode={layoutMode} noPadding={noPadding} toolbar={toolbar}>
              {body}
            </ShellBody>
          </TopbarCollapseProvider>
        </div>
      </div>
    </AppShellContext.Provider>
  );
}
