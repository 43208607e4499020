// The top bar: the sidebar toggle and the page's controls on the left, a centre slot, the Share
// button while the page offers sharing and the page's primary action on the right. It is the
// desktop window's drag region.
import type { ReactNode } from "react";

import { Icon } from "@/components/icons/Icon";
import { useShellScope } from "@/components/primitives/layouts/ShellScope";
import { LabeledTooltip } from "@/components/primitives/Tooltip";
import { useFallbackCaptionWidth } from "../desktop/DesktopChromeFallback";
import { DRAG_REGION_PROPS } from "@/lib/desktop/desktopBridge";
import { CommandIsland } from "../palette/components/CommandIsland";
import { TopbarControlsStrip } from "./TopbarControlsStrip";
import { useAppShell } from "@/components/frame/AppShellState";
import { useBarControls } from "@/components/frame/BarControls";
import { TeamShareControl } from "@/features/collaboration/components/TeamShareControl";
import { ShareButton } from "@/features/collaboration/share/components/ShareButton";
import { useShareActions } from "@/features/collaboration/share/shareActions";
import { useOptionalProjects } from "@/features/projects/data/ProjectsProvider";

export function SidebarToggleButton() {
  const { sidebarCollapsed, toggleSidebar } = useAppShell();
  const label = sidebarCollapsed ? "Expand sidebar" : "Collapse sidebar";
  return (
    <LabeledTooltip label={label}>
      <button
        type="button"
        aria-label={label}
        aria-pressed={!sidebarCollapsed}
        onClick={toggleSidebar}
        className="inline-flex items-center justify-center text-[var(--text-sec)] hover:bg-[var(--bg-hover)] hover:text-[var(--text-pri)]"
        style={{ width: 28, height: 28, borderRadius: "var(--radius-sm)" }}
      >
        <Icon name={sidebarCollapsed ? "sidebarToggleClose" : "sidebarToggle"} />
      </button>
    </LabeledTooltip>
  );
}

// The open project's team, once the project is in the user's loaded project list.
function ProjectTeam({ projectId }: { projectId: string }) {
  const project = useOptionalProjects()?.projects.find((candidate) => candidate.id === projectId);
  return project ? <TeamShareControl project={project} topBarBg="var(--bg-shell-chrome)" /> : null;
}

export function ShellTopbar({
  hostsSidebar = true,
  centerSlot,
  breadcrumb,
}: {
  hostsSidebar?: boolean;
  centerSlot?: ReactNode;
  breadcrumb?: ReactNode;
}) {
  const { controls, primaryAction } = useBarControls();
  // The desktop shell's caption buttons float over the window's top right; the bar ends before them.
  const captionClearance = useFallbackCaptionWidth();
  const scope = useShellScope();
  const { shareScopeActive } = useShareActions();
  return (
    <header
      role="banner"
      data-role="appbar"
      {...DRAG_REGION_PROPS}
      className="shell-topbar"
      style={{
        display: "grid",
        // The side cells take their content's width before the centre grows; when the window is
        // too narrow the centre gives way down to its minimum, then the page's controls scroll
        // inside the left cell instead of pushing the right cell past the window's edge.
        gridTemplateColumns: "minmax(0, max-content) minmax(300px, 1fr) minmax(auto, max-content)",
        columnGap: 16,
        height: 48,
        padding: `0 ${8 + captionClearance}px 0 9px`,
        alignItems: "center",
        background: "var(--bg-shell-chrome)",
        flexShrink: 0,
      }}
    >
      <div className="flex min-w-0 items-center" style={{ gap: 12 }}>
        {hostsSidebar ? <SidebarToggleButton /> : null}
        {breadcrumb}
        <TopbarControlsStrip>{controls}</TopbarControlsStrip>
      </div>
      <div data-role="appbar-center-slot" className="mx-auto flex w-full items-center justify-center" style={{ height: 32, maxWidth: 500 }}>
        {centerSlot ?? <CommandIsland projectId={scope.mode === "project" ? scope.projectId : undefined} />}
      </div>
      <div className="flex items-center justify-end" style={{ gap: 8 }}>
        {scope.mode === "project" && scope.projectId ? <ProjectTeam projectId={scope.projectId} /> : null}
        {shareScopeActive ? <ShareButton /> : null}
        {primaryAction}
      </div>
    </header>
  );
}
