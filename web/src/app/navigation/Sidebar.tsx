// The sidebar: workspace switcher, Home and Notifications, the dashboard sections or the open
// project's pages with its pinned documents, Shortcuts and Get Help, and the user menu; or, while
// the user customises it, the customisation panel. Locked rows follow the user's page permissions
// once they are known.
import { useRef, useState } from "react";
import { useQueryClient } from "@tanstack/react-query";
import { useLocation, useNavigate } from "react-router-dom";

import { Icon } from "@/components/icons/Icon";
import { useShellScope } from "@/components/primitives/layouts/ShellScope";
import { useAppShell, SIDEBAR_COLLAPSED_WIDTH, SIDEBAR_WIDTH } from "@/components/frame/AppShellState";
import { dispatchMenuAction } from "@/lib/desktop/menuActions/menuActionEvents";
import { UpdatesInbox } from "@/features/collaboration/inbox/components/UpdatesInbox";
import { useUnreadNotificationCount } from "@/features/collaboration/inbox/data/useUnreadNotificationCount";
import { UserMenu } from "../layout/UserMenu";
import { AssistantBubble } from "@/features/collaboration/assistant/components/AssistantBubble";
import { AssistantPresenceIcon } from "@/features/collaboration/assistant/components/AssistantPresenceIcon";
import { HelpAssistantHost } from "@/features/collaboration/assistant/components/HelpAssistantHost";
import { useMarkly } from "@/features/collaboration/assistant/components/MarklyProvider";
import { useOpenProjectSettings } from "@/features/projects/settings/components/useOpenProjectSettings";
import { useWizard } from "@/features/projects/wizard/components/WizardProvider";
import { useProjectAccess } from "../project/projectAccess";
import { isDashboardItemActive, isProjectItemActive } from "./navActivity";
import { DASHBOARD_ICONS, DASHBOARD_NAV_HREFS, DASHBOARD_SECTIONS, NAV_ITEMS, navPermKey } from "./navItems";
import { pageAccess } from "@/lib/access/pagePermissions";
import { projectPageHref } from "@/components/frame/projectPages";
import { fitSidebarSections, type FitSection } from "./sidebarFit";
import { QuickCaptureMenu } from "./QuickCaptureMenu";
import { SectionHeading } from "./SectionHeading";
import { SidebarCustomizePanel, type CustomizeSection } from "./SidebarCustomizePanel";
import { SidebarMoreRow } from "./SidebarMoreRow";
import { SidebarNavRow, type SidebarRow } from "./SidebarNavRow";
import { SortableSidebarRows } from "./SortableSidebarRows";
import { useMeasuredHeight } from "./useMeasuredHeight";
import { useProjectPages } from "./useProjectPages";
import { useSidebarPreferences } from "./SidebarPreferences";
import { WorkspaceSwitcher } from "./WorkspaceSwitcher";

const SETTINGS_LABEL = NAV_ITEMS.find((item) => item.id === "settings")?.label ?? "Project Settings";

const PINNED_KIND_ICONS: Readonly<Record<string, string>> = {
  document: "folder-open",
  canvas: "canvases",
  beat: "beats",
  plan: "plans",
  script: "pen-line",
};

const Divider = () => <div aria-hidden style={{ height: 1, background: "var(--border-sub)", margin: "8px 12px" }} />;

function useNavigateFromSidebar() {
  const navigate = useNavigate();
  const { belowAutoCollapse, setSidebarCollapsed } = useAppShell();
  return (href: string) => {
    navigate(href);
    if (belowAutoCollapse) setSidebarCollapsed(true);
  };
}

interface DrawnSection extends FitSection<SidebarRow> {
  key: string;
  /** What assistive technology calls the section; the popover lists it under its title. */
  label: string;
  /** Rows that can be dragged into a new order, reported by their row keys. */
  onReorder?: ((rowKeys: string[]) => void) | undefined;
}

function useDashboardSections(): DrawnSection[] {
  const location = useLocation();
  const go = useNavigateFromSidebar();
  const { dashboardItems } = useSidebarPreferences();
  return DASHBOARD_SECTIONS.map((section) => ({
    key: section.title,
    title: section.title,
    label: section.title,
    heading: section.heading,
    rows: dashboardItems
      .filter((item) => item.visible && section.ids.includes(item.id))
      .map((item) => {
        const href = DASHBOARD_NAV_HREFS[item.id] ?? "/";
        return {
          id: item.id,
          icon: DASHBOARD_ICONS[item.id] ?? item.id,
          label: item.label,
          active: isDashboardItemActive(item.id, href, location),
          onClick: () => go(href),
        };
      }),
  }));
}

function useProjectSections(projectId: string, projectName: string): DrawnSection[] {
  const { pathname } = useLocation();
  const go = useNavigateFromSidebar();
  const { projectItems } = useSidebarPreferences();
  const { visiblePages } = useProjectPages();
  const client = useQueryClient();
  const access = useProjectAccess(projectId);
  const openSettings = useOpenProjectSettings(projectId);
  const scope = useShellScope();
  const permissions = access.status === "ready" && !access.isOwner ? access.permissions : null;
  const pages = new Map(visiblePages.map((page) => [page.id, page]));
  const shown = projectItems.filter((item) => item.visible && pages.has(item.id));
  const pageRows: SidebarRow[] = shown.map((item) => {
    const page = pages.get(item.id)!;
    const href = projectPageHref(projectId, page);
    const locked = permissions !== null && pageAccess(permissions, navPermKey(item.id) ?? item.id) === "none";
    return {
      id: item.id,
      icon: page.icon,
      label: item.label,
      locked,
      active: !locked && isProjectItemActive(item.id, href, pathname),
      onClick: () => go(href),
      onPress: page.prefetch ? () => page.prefetch?.(projectId, client) : undefined,
    };
  });
  const settingsRow: SidebarRow = {
    id: "settings",
    icon: "settings",
    label: SETTINGS_LABEL,
    onClick: openSettings,
  };
  const pinned = scope.pinnedItems ?? [];
  return [
    { key: "project", title: "Navigation", label: projectName || "Project", heading: false, rows: [...pageRows, settingsRow] },
    {
      key: "pinned",
      title: "Pinned",
      label: "Pinned",
      heading: true,
      onReorder: scope.onReorderPinned,
      rows: pinned.map((item) => ({
        rowKey: item.id,
        id: `pinned-${item.type}`,
        icon: PINNED_KIND_ICONS[item.type] ?? "folder-open",
        label: item.label,
        active: pathname === item.href,
        onClick: () => go(item.href),
      })),
    },
  ];
}

function FittedSections({ sections, collapsed }: { sections: DrawnSection[]; collapsed: boolean }) {
  const { sidebarAnimating } = useAppShell();
  const [area, areaHeight] = useMeasuredHeight<HTMLElement>(sidebarAnimating);
  const fit = fitSidebarSections<SidebarRow, DrawnSection>(sections, areaHeight, (row) => row.active === true);
  return (
    <nav ref={area} className="flex min-h-0 flex-1 flex-col overflow-y-auto" aria-label="Sections" style={{ gap: 12 }}>
      {fit.sections.map((section) =>
        section.rows.length === 0 ? null : (
          <section key={section.key} aria-label={section.label} className="flex flex-col" style={{ gap: 12 }}>
            {section.heading ? <SectionHeading title={section.title} collapsed={collapsed} /> : null}
            {section.onReorder && section.rows.length > 1 ? (
              <SortableSidebarRows rows={section.rows} collapsed={collapsed} onReorder={section.onReorder} />
            ) : (
              section.rows.map(({ rowKey, ...row }) => <SidebarNavRow key={rowKey ?? row.id} {...row} collapsed={collapsed} />)
            )}
          </section>
        ),
      )}
      {fit.moreCount > 0 ? <SidebarMoreRow count={fit.moreCount} sections={fit.more} collapsed={collapsed} /> : null}
    </nav>
  );
}

function DashboardNavigation({ collapsed }: { collapsed: boolean }) {
  return <FittedSections sections={useDashboardSections()} collapsed={collapsed} />;
}

function ProjectNavigation({ projectId, projectName, collapsed }: { projectId: string; projectName: string; collapsed: boolean }) {
  return <FittedSections sections={useProjectSections(projectId, projectName)} collapsed={collapsed} />;
}

/** What the customisation panel lists: every row of the scope's sections, hidden ones included. */
function useCustomizeSections(mode: "dashboard" | "project"): CustomizeSection[] {
  const { dashboardItems, projectItems } = useSidebarPreferences();
  const { visiblePages } = useProjectPages();
  if (mode === "project") {
    const pages = new Map(visiblePages.map((page) => [page.id, page]));
    const rows = projectItems.flatMap((item) => {
      const page = pages.get(item.id);
      return page ? [{ id: item.id, label: item.label, icon: page.icon, visible: item.visible }] : [];
    });
    const settings = projectItems.find((item) => item.id === "settings");
    return [
      {
        key: "project",
        title: "Navigation",
        rows,
        fixed: [{ id: "settings", label: settings?.label ?? SETTINGS_LABEL, icon: "settings" }],
      },
    ];
  }
  return DASHBOARD_SECTIONS.map((section) => ({
    key: section.title,
    title: section.title,
    rows: dashboardItems
      .filter((item) => section.ids.includes(item.id))
      .map((item) => ({ id: item.id, label: item.label, icon: DASHBOARD_ICONS[item.id] ?? item.id, visible: item.visible })),
  }));
}

function DoneButton({ onDone }: { onDone: () => void }) {
  return (
    <div style={{ padding: "8px 0" }}>
      <button
        type="button"
        onClick={onDone}
        className="flex w-full items-center justify-center"
        style={{
          height: 40,
          gap: 8,
          borderRadius: 8,
          fontSize: 14,
          fontWeight: 600,
          background: "var(--success)",
          color: "var(--success-text)",
        }}
      >
        <Icon name="check" size="lg" />
        Done
      </button>
    </div>
  );
}

function NotificationBadge({ count }: { count: number }) {
  return (
    <span
      data-testid="notifications-badge"
      className="inline-flex items-center justify-center"
      style={{
        minWidth: 14,
        height: 14,
        padding: "0 3px",
        borderRadius: 999,
        fontSize: 9,
        fontWeight: 600,
        background: "var(--accent)",
        color: "var(--color-text-on-solid-dark-bg)",
      }}
    >
      {count > 99 ? "99+" : count}
    </span>
  );
}

export function Sidebar() {
  const { sidebarCollapsed: collapsed, setSidebarCollapsed, belowAutoCollapse } = useAppShell();
  const scope = useShellScope();
  const { pathname, search } = useLocation();
  const go = useNavigateFromSidebar();
  const [customizing, setCustomizing] = useState(false);
  const { openWizard } = useWizard();
  const collapseWhenFloating = () => {
    if (belowAutoCollapse) setSidebarCollapsed(true);
  };
  const mode = scope.mode === "project" && scope.projectId ? "project" : "dashboard";
  const customizeSections = useCustomizeSections(mode);
  const markly = useMarkly();
  const helpAnchor = useRef<HTMLDivElement>(null);
  const width = collapsed ? SIDEBAR_COLLAPSED_WIDTH : SIDEBAR_WIDTH;
  const [inboxOpen, setInboxOpen] = useState(false);
  const unreadNotifications = useUnreadNotificationCount();
  return (
    <aside
      aria-label="Primary navigation"
      data-tour="sidebar"
      className="shell-sidebar flex h-full flex-col"
      style={{
        width,
        background: "var(--bg-shell-chrome)",
        transition: "width 200ms ease-in-out",
        overflow: "hidden",
        padding: "0 8px",
        flexShrink: 0,
      }}
    >
      <div className="flex items-center" style={{ height: 48 }}>
        <WorkspaceSwitcher collapsed={collapsed} />
      </div>
      <QuickCaptureMenu
        collapsed={collapsed}
        onNewProject={() => {
          openWizard();
          collapseWhenFloating();
        }}
      />
      <div className="flex flex-col" style={{ gap: 12 }}>
        <SidebarNavRow
          id="home"
          icon="home"
          label="Home"
          collapsed={collapsed}
          active={isDashboardItemActive("home", "/", { pathname, search })}
          onClick={() => go("/")}
        />
        <SidebarNavRow
          id="notifications"
          icon="inbox"
          label="Notifications"
          collapsed={collapsed}
          active={inboxOpen}
          onClick={() => setInboxOpen((open) => !open)}
          badge={unreadNotifications > 0 ? <NotificationBadge count={unreadNotifications} /> : undefined}
        />
        <UpdatesInbox open={inboxOpen} onClose={() => setInboxOpen(false)} sidebarCollapsed={collapsed} />
      </div>
      <Divider />
      {customizing ? (
        <SidebarCustomizePanel navSections={customizeSections} />
      ) : mode === "project" && scope.projectId ? (
        <ProjectNavigation projectId={scope.projectId} projectName={scope.projectName ?? ""} collapsed={collapsed} />
      ) : (
        <DashboardNavigation collapsed={collapsed} />
      )}
      {customizing ? (
        <DoneButton onDone={() => setCustomizing(false)} />
      ) : (
        <>
          <Divider />
          <div className="flex flex-col" style={{ gap: 12 }}>
            <SidebarNavRow
              id="shortcuts"
              icon="shortcuts"
              label="Shortcuts"
              collapsed={collapsed}
              onClick={() => {
                // The keyboard shortcuts dialog takes the same request as the application menu's item.
                dispatchMenuAction("show-shortcuts");
                collapseWhenFloating();
              }}
            />
            <div ref={helpAnchor}>
              <SidebarNavRow
                id="help"
                icon="support"
                label="Get Help"
                collapsed={collapsed}
                iconOverride={markly.presence === "idle" ? undefined : <AssistantPresenceIcon presence={markly.presence} />}
                onClick={() => {
                  markly.openPanel();
                  collapseWhenFloating();
                }}
              />
            </div>
          </div>
          <Divider />
          <div style={{ paddingBottom: 8 }}>
            <UserMenu
              collapsed={collapsed}
              onCustomize={() => {
                setSidebarCollapsed(false);
                setCustomizing(true);
              }}
            />
          </div>
        </>
      )}
      <AssistantBubble anchorRef={helpAnchor} left={width + 8} leftTransition="left 200ms ease-in-out" disabled={customizing} />
      <HelpAssistantHost sidebarCollapsed={collapsed} />
    </aside>
  );
}
