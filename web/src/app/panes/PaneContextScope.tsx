// The fence between a pane's page and the frame: the page keeps a breadcrumb of its own that
// reaches the frame only while the pane is active, and cannot change the sidebar or the frame's
// layout mode.
import { useContext, useEffect, useMemo, type ReactNode } from "react";

import { AppShellContext } from "@/components/frame/AppShellState";
import { SidebarHostProvider } from "../layout/SidebarHost";
import { TopbarBreadcrumbProvider, useTopbarBreadcrumb, type TopbarBreadcrumb } from "@/components/frame/TopbarBreadcrumb";

function MirrorBreadcrumb({ active, frame }: { active: boolean; frame: TopbarBreadcrumb | null }) {
  const pane = useTopbarBreadcrumb();
  const override = pane?.override ?? null;
  const setFrameOverride = frame?.setOverride;
  useEffect(() => {
    if (!active || !setFrameOverride) return;
    setFrameOverride(override);
    return () => setFrameOverride(null);
  }, [active, override, setFrameOverride]);
  return null;
}

const ignore = () => {};

function FencedAppShell({ children }: { children: ReactNode }) {
  const frame = useContext(AppShellContext);
  const fenced = useMemo(() => (frame ? { ...frame, setLayoutMode: ignore } : null), [frame]);
  if (!fenced) return <>{children}</>;
  return <AppShellContext.Provider value={fenced}>{children}</AppShellContext.Provider>;
}

export function PaneContextScope({ active, children }: { active: boolean; children: ReactNode }) {
  const frame = useTopbarBreadcrumb();
  return (
    <TopbarBreadcrumbProvider>
      <MirrorBreadcrumb active={active} frame={frame} />
      {/* The pane's own sidebar host: whatever the page sets there stays in the pane. */}
      <SidebarHostProvider>
        <FencedAppShell>{children}</FencedAppShell>
      </SidebarHostProvider>
    </TopbarBreadcrumbProvider>
  );
}
