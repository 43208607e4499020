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
import { SidebarNavRow } from "./SidebarNavRow";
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

function DashboardSections({ collapsed }: { collapsed: boolean }) {
  const location = useLocation();
  const go = useNavigateFromSidebar();
  const { dashboardItems } = useSidebarPreferences();
  return (
    <>
      {DASHBOARD_SECTIONS.map((section) => {
        const rows = dashboardItems.filter((item) => item.visible && section.ids.includes(item.id));
        if (rows.length === 0) return null;
        return (
          <section key={section.title} aria-label={section.title} className="flex flex-col" style={{ gap: 12 }}>
            {section.heading ? <SectionHeading title={section.title} collapsed={collapsed} /> : null}
            {rows.map((item) => {
              const href = DASHBOARD_NAV_HREFS[item.id] ?? "/";
              return (
                <SidebarNavRow
                  key={item.id}
                  id={item.id}
                  icon={DASHBOARD_ICONS[item.id] ?? item.id}
                  label={item.label}
                  collapsed={collapsed}
                  active={isDashboardItemActive(item.id, href, location)}
                  onClick={() => go(href)}
                />
              );
            })}
          </section>
        );
      })}
    </>
  );
}

function ProjectSections({ projectId, projectName, collapsed }: { projectId: string; projectName: string; collapsed: boolean }) {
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
  const rows = projectItems.filter((item) => item.id !== "settings" && item.visible && pages.has(item.id) && isVisible(item.id));
  const settingsLabel = NAV_ITEMS.find((item) => item.id === "settings")?.label ?? "Project Settings";
  const pinned = scope.pinnedItems ?? [];
  return (
    <>
      <section aria-label={projectName || "Project"} className="flex flex-col" style={{ gap: 12 }}>
        {rows.map((item) => {
          const page = pages.get(item.id)!;
          const href = projectPageHref(projectId, page);
          const locked = permissions !== null && pageAccess(permissions, navPermKey(item.id) ?? item.id) === "none";
          return (
            <SidebarNavRow
              key={item.id}
              id={item.id}
              icon={page.icon}
              label={item.label}
              collapsed={collapsed}
              locked={locked}
              active={!locked && isProjectItemActive(item.id, href, pathname)}
              onClick={() => go(href)}
            />
          );
        })}
        <SidebarNavRow
          id="settings"
          icon="settings"
          label={settingsLabel}
          collapsed={collapsed}
          onClick={isSandbox ? () => refusePreviewWrite(PROJECT_SETTINGS_ACTION) : undefined}
        />
      </section>
      {pinned.length > 0 ? (
        <section aria-label="Pinned" className="flex flex-col" style={{ gap: 12 }}>
          <SectionHeading title="Pinned" collapsed={collapsed} />
          {pinned.map((item) => (
            <SidebarNavRow
              key={item.id}
              id={item.type}
              icon="folder-open"
              label={item.label}
              collapsed={collapsed}
              active={pathname === item.href}
              onClick={() => go(item.href)}
            />
          ))}
        </section>
      ) : null}
    </>
  );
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
      <nav className="flex min-h-0 flex-1 flex-col overflow-y-auto" aria-label="Sections" style={{ gap: 12 }}>
        {scope.mode === "project" && scope.projectId ? (
          <ProjectSections projectId={scope.projectId} projectName={scope.projectName ?? ""} collapsed={collapsed} />
        ) : (
          <DashboardSections collapsed={collapsed} />
        )}
      </nav>
      <Divider />
      <div style={{ paddingBottom: 8 }}>
        <UserMenu collapsed={collapsed} />
      </div>
    </aside>
  );
}
