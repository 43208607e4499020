// The console's navigation: a sidebar from 768 px, a strip of pills below it.
import { NavLink } from "react-router-dom";

import { Icon } from "@/components/icons/Icon";
import { cn } from "@/lib/util/cn";
import { ADMIN_GROUP_HEADINGS, ADMIN_TABS, DIAGRAM_LAB_LINK, adminPath, type AdminTabGroup } from "../model/adminTabs";

const ACTIVE_ACCENT = "color-mix(in srgb, var(--accent) 70%, transparent)";
const GROUPS: AdminTabGroup[] = ["primary", "ops"];

function SidebarLink({ to, icon, label }: { to: string; icon: string; label: string }) {
  return (
    <NavLink
      to={to}
      className="flex items-center gap-2 rounded-md px-2 py-1.5 text-sm"
      style={({ isActive }) => ({
        color: isActive ? ACTIVE_ACCENT : "var(--text-sec)",
        background: isActive ? "var(--bg-active)" : undefined,
      })}
    >
      {({ isActive }) => (
        <>
          <span style={{ color: isActive ? ACTIVE_ACCENT : "var(--text-ter)" }}>
            <Icon name={icon} size="md" />
          </span>
          {label}
        </>
      )}
    </NavLink>
  );
}

export function AdminSidebar() {
  return (
    <aside
      className="sticky top-0 hidden h-dvh w-[240px] shrink-0 flex-col gap-4 overflow-y-auto border-r px-3 pb-4 pt-16 md:flex"
      style={{ borderColor: "var(--border-sub)" }}
    >
      <div className="px-2">
        <p className="text-overline font-medium uppercase" style={{ color: "var(--text-ter)" }}>
          Reelmark
        </p>
        <p className="text-base font-semibold" style={{ color: "var(--text-pri)" }}>
          Admin Console
        </p>
      </div>
      <nav aria-label="Admin console" className="flex flex-col gap-4">
        {GROUPS.map((group) => {
          const tabs = ADMIN_TABS.filter((tab) => tab.group === group);
          if (tabs.length === 0) return null;
          return (
            <div key={group} className="flex flex-col gap-0.5">
              <p className="px-2 pb-1 text-overline font-medium uppercase" style={{ color: "var(--text-ter)" }}>
                {ADMIN_GROUP_HEADINGS[group]}
              </p>
              {tabs.map((tab) => (
                <SidebarLink key={tab.id} to={adminPath(tab.id)} icon={tab.icon} label={tab.label} />
              ))}
            </div>
          );
        })}
        <div className="flex flex-col gap-0.5">
          <p className="px-2 pb-1 text-overline font-medium uppercase" style={{ color: "var(--text-ter)" }}>
            Internal Testing
          </p>
          <SidebarLink to={DIAGRAM_LAB_LINK.href} icon={DIAGRAM_LAB_LINK.icon} label={DIAGRAM_LAB_LINK.label} />
        </div>
      </nav>
    </aside>
  );
}

function Pill({ to, icon, label }: { to: string; icon: string; label: string }) {
  return (
    <NavLink
      to={to}
      className={cn("flex shrink-0 items-center gap-1.5 rounded-full px-3 py-1.5 text-sm")}
      style={({ isActive }) => ({
        background: isActive ? ACTIVE_ACCENT : "var(--bg-hover)",
        color: isActive ? "var(--accent-text)" : "var(--text-sec)",
      })}
    >
      <Icon name={icon} size="sm" />
      {label}
    </NavLink>
  );
}

export function AdminMobileStrip() {
  return (
    <div className="flex items-center gap-2 border-b px-4 py-2 md:hidden" style={{ borderColor: "var(--border-sub)" }}>
      <NavLink to="/" className="flex shrink-0 items-center gap-1 text-sm" style={{ color: "var(--text-sec)" }}>
        <Icon name="house" size="sm" />
        Home
      </NavLink>
      <nav aria-label="Admin console" className="flex gap-2 overflow-x-auto">
        {ADMIN_TABS.map((tab) => (
          <Pill key={tab.id} to={adminPath(tab.id)} icon={tab.icon} label={tab.label} />
        ))}
        <Pill to={DIAGRAM_LAB_LINK.href} icon={DIAGRAM_LAB_LINK.icon} label={DIAGRAM_LAB_LINK.label} />
      </nav>
    </div>
  );
}

export function AdminHomeLink() {
  return (
    <NavLink
      to="/"
      aria-label="Home"
      className="fixed left-4 top-4 z-10 hidden h-8 w-8 items-center justify-center rounded-md md:inline-flex"
      style={{ background: "var(--bg-hover)", color: "var(--text-sec)" }}
    >
      <Icon name="house" size="md" />
    </NavLink>
  );
}
