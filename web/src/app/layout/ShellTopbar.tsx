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
import { OVERFLOWING_STRIP_MIN_WIDTH, TopbarControlsStrip } from "./TopbarControlsStrip";
import { useAppShell } from "@/components/frame/AppShellState";
import { useBarControls } from "@/components/frame/BarControls";
import { TeamShareControl } from "@/features/collaboration/components/TeamShareControl";
import { ShareButton } from "@/features/collaboration/share/components/ShareButton";
import { useShareActions } from "@/features/collaboration/share/shareActions";
import { useOptionalProjects } from "@/features/projects/data/ProjectsProvider";

const SIDEBAR_TOGGLE_SIZE = 28;
const LEFT_CELL_GAP = 12;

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
        className="inline-flex shrink-0 items-center justify-center text-[var(--text-sec)] hover:bg-[var(--bg-hover)] hover:text-[var(--text-pri)]"
        style={{ width: SIDEBAR_TOGGLE_SIZE, height: SIDEBAR_TOGGLE_SIZE, borderRadius: "var(--radius-sm)" }}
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
  // The page's controls take their room in the left cell first: the breadcrumb is cut short (it
  // can shrink away) before a control folds or the strip scrolls. The cell's least width keeps the
  // sidebar toggle, the gaps and the strip's step buttons.
  const besideControls = (hostsSidebar ? SIDEBAR_TOGGLE_SIZE + LEFT_CELL_GAP : 0) + (breadcrumb ? LEFT_CELL_GAP : 0);
  const leftMinWidth = besideControls + (controls ? OVERFLOWING_STRIP_MIN_WIDTH : 0);
  return (
    <header
      role="banner"
      data-role="appbar"
      {...DRAG_REGION_PROPS}
      className="shell-topbar"
      style={{
        display: "grid",
        // The side cells take their content's width before the centre grows; when the window is
        // too narrow the centre gives way down to its minimum, then the left cell shrinks to its
        // least width (the page's controls scroll inside it) instead of pushing the right cell
        // past the window's edge or running under the centre. In a browser window narrower than
        // the desktop window's least width the centre's minimum gives way too, down to 160 px, so
        // the page's primary actions on the right stay in the window.
        gridTemplateColumns: "minmax(auto, max-content) minmax(clamp(160px, 100vw - 600px, 300px), 1fr) minmax(auto, max-content)",
        columnGap: 16,
        height: 48,
        padding: `0 ${8 + captionClearance}px 0 9px`,
        alignItems: "center",
        background: "var(--bg-shell-chrome)",
        flexShrink: 0,
      }}
    >
      <div className="flex items-center" style={{ gap: LEFT_CELL_GAP, minWidth: leftMinWidth }}>
        {hostsSidebar ? <SidebarToggleButton /> : null}
        {breadcrumb ? <div className="flex min-w-0 overflow-hidden">{breadcrumb}</div> : null}
        <TopbarControlsStrip leaveRoom={besideControls}>{controls}</TopbarControlsStrip>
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
