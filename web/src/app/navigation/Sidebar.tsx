// The sidebar: the dashboard sections or the open project's pages with its pinned documents, and
// the user menu. Locked rows follow the user's page permissions once they are known.
import { useLocation, useNavigate } from "react-router-dom";

import { useShellScope } from "../../components/primitives/layouts/ShellScope";
import { usePageFlags } from "../../lib/featureFlags";
import { useAppShell, SIDEBAR_COLLAPSED_WIDTH, SIDEBAR_WIDTH } from "../layout/AppShellState";
import { UserMenu } from "../layout/UserMenu";
import { refusePreviewWrite } from "../project/PresetSandboxContext";
import { PRESET_PROJECT_ID } from "../routes/presetProject";
import { useProjectAccess } from "../project/projectAccess";
import { isDashboardItemActive, isProjectItemActive } from "./navActivity";
import { DASHBOARD_ICONS, DASHBOARD_NAV_HREFS, DASHBOARD_SECTIONS, NAV_ITEMS, navPermKey, pageAccess, projectPageHref, projectPageRegistry } from "./navItems";
import { fitSidebarSections, type FitSection } from "./sidebarFit";
import { SidebarMoreRow } from "./SidebarMoreRow";
import { SidebarNavRow, type SidebarRow } from "./SidebarNavRow";
import { useMeasuredHeight } from "./useMeasuredHeight";
import { useSidebarPreferences } from "./SidebarPreferences";

export const PROJECT_SETTINGS_ACTION = "Changing project settings";

const Divider = () => <div aria-hidden style={{ height: 1, background: "var(--border-sub)", margin: "8px 12px" }} />;

function SectionHeading({ title, collapsed }: { title: string; collapsed: boolean }) {
  return collapsed ? (
    <div aria-hidden style={{ height: 1, background: "var(--border-sub)", margin: "20px 12px 4px" }} />
  ) : (
    <h2 style={{ fontSize: 11, fontWeight: 500, textTransform: "uppercase", letterSpacing: "0.042em", color: "var(--text-ter)", margin: "16px 8px 4px" }}>
      {title}
    </h2>
  );
}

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
  const { isVisible } = usePageFlags();
  const access = useProjectAccess(projectId);
  // The sidebar stands outside the project shell: the sandbox is known by its project id.
  const isSandbox = projectId === PRESET_PROJECT_ID;
  const scope = useShellScope();
  const permissions = access.status === "ready" && !access.isOwner ? access.permissions : null;
  const pages = new Map(projectPageRegistry.map((page) => [page.id, page]));
  const shown = projectItems.filter((item) => item.id !== "settings" && item.visible && pages.has(item.id) && isVisible(item.id));
  const settingsLabel = NAV_ITEMS.find((item) => item.id === "settings")?.label ?? "Project Settings";
  const pageRows: SidebarRow[] = shown.map((item) => {
    const page = pages.get(item.id)!;
    const href = projectPageHref(projectId, page);
    const locked = permissions !== null && pageAccess(permissions, navPermKey(item.id) ?? item.id) === "none";
    return { id: item.id, icon: page.icon, label: item.label, locked, active: !locked && isProjectItemActive(item.id, href, pathname), onClick: () => go(href) };
  });
  const settingsRow: SidebarRow = {
    id: "settings",
    icon: "settings",
    label: settingsLabel,
    onClick: isSandbox ? () => refusePreviewWrite(PROJECT_SETTINGS_ACTION) : undefined,
  };
  const pinned = scope.pinnedItems ?? [];
  return [
    { key: "project", title: "Navigation", label: projectName || "Project", heading: false, rows: [...pageRows, settingsRow] },
    {
      key: "pinned",
      title: "Pinned",
      label: "Pinned",
      heading: true,
      rows: pinned.map((item) => ({ rowKey: item.id, id: item.type, icon: "folder-open", label: item.label, active: pathname === item.href, onClick: () => go(item.href) })),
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
            {section.rows.map(({ rowKey, ...row }) => (
              <SidebarNavRow key={rowKey ?? row.id} {...row} collapsed={collapsed} />
            ))}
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

export function Sidebar() {
  const { sidebarCollapsed: collapsed } = useAppShell();
  const scope = useShellScope();
  const { pathname, search } = useLocation();
  const go = useNavigateFromSidebar();
  return (
    <aside
      aria-label="Primary navigation"
      className="shell-sidebar flex h-full flex-col"
      style={{
        width: collapsed ? SIDEBAR_COLLAPSED_WIDTH : SIDEBAR_WIDTH,
        background: "var(--bg-shell-chrome)",
        transition: "width 200ms ease-in-out",
        overflow: "hidden",
        padding: "0 8px",
        flexShrink: 0,
      }}
    >
      <div style={{ height: 48 }} />
      <SidebarNavRow
        id="home"
        icon="home"
        label="Home"
        collapsed={collapsed}
        active={isDashboardItemActive("home", "/", { pathname, search })}
        onClick={() => go("/")}
      />
      <Divider />
      {scope.mode === "project" && scope.projectId ? (
        <ProjectNavigation projectId={scope.projectId} projectName={scope.projectName ?? ""} collapsed={collapsed} />
      ) : (
        <DashboardNavigation collapsed={collapsed} />
      )}
      <Divider />
      <div style={{ paddingBottom: 8 }}>
        <UserMenu collapsed={collapsed} />
      </div>
    </aside>
  );
}
