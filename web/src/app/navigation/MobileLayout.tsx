// The phone layout that replaces the frame: a floating header with the page title or workspace
// and the account menu, the page in a scrolling area, and the floating navigation bar.
import type { ReactNode } from "react";
import { useLocation } from "react-router-dom";

import type { ShellScope } from "../../components/primitives/layouts/ShellScope";
import { useAuth } from "../../lib/AuthProvider";
import { usePageFlags } from "../../lib/featureFlags";
import { useBarControls } from "../layout/BarControls";
import { MobileUserMenu } from "../layout/MobileUserMenu";
import { buildMobileNav, isMobileNavItemActive } from "./mobileNav";
import { MobileNavBar } from "./MobileNavBar";
import { useSidebarPreferences } from "./SidebarPreferences";

function MobileAccount() {
  const { user } = useAuth();
  const metadata = (user?.user_metadata ?? {}) as { full_name?: string; name?: string; avatar_url?: string };
  const email = user?.email ?? "";
  const name = metadata.full_name || metadata.name || email || "Account";
  return <MobileUserMenu userId={user?.id ?? "account"} name={name} email={email} avatarUrl={metadata.avatar_url} />;
}

export function MobileLayout({ children, sidebar }: { children: ReactNode; sidebar: ShellScope }) {
  const { pathname, search } = useLocation();
  const { mobileActions, mobileScope, mobileCount, navHidden } = useBarControls();
  const { projectItems } = useSidebarPreferences();
  const { isVisible } = usePageFlags();
  const nav = buildMobileNav({
    mode: sidebar.mode,
    projectId: sidebar.projectId,
    visibleProjectIds: projectItems.filter((item) => item.visible).map((item) => item.id),
    isFlagVisible: isVisible,
    // Shoot days belong to the schedule, which this build does not read yet.
    shootDayCount: 0,
  });
  const active = [...nav.primary, ...nav.overflow].find((item) => isMobileNavItemActive(item, pathname, search));
  const title = sidebar.mode === "project" ? (active?.label ?? sidebar.projectName ?? "Project") : (active?.label ?? "Home");
  return (
    <div data-testid="mobile-layout" className="fixed inset-0 overflow-hidden" style={{ background: "var(--bg-page)", color: "var(--text-pri)" }}>
      <main
        className="h-full overflow-y-auto"
        style={{
          paddingTop: "calc(env(safe-area-inset-top) + 60px)",
          paddingBottom: "calc(env(safe-area-inset-bottom) + 84px)",
          paddingLeft: "env(safe-area-inset-left)",
          paddingRight: "env(safe-area-inset-right)",
        }}
      >
        {children}
      </main>
      <div
        aria-hidden
        style={{
          position: "fixed",
          top: 0,
          left: 0,
          right: 0,
          height: "calc(env(safe-area-inset-top) + 72px)",
          background: "linear-gradient(var(--bg-page), color-mix(in srgb, var(--bg-page) 46%, transparent) 72%, transparent)",
          pointerEvents: "none",
        }}
      />
      <header
        className="flex items-center justify-between"
        style={{ position: "fixed", top: "calc(env(safe-area-inset-top) + 8px)", left: 14, right: 12, gap: 8 }}
      >
        <div className="flex min-w-0 items-center" style={{ gap: 8 }}>
          <h1 className="truncate" style={{ fontSize: mobileScope ? 15 : 17, fontWeight: 700, letterSpacing: "-0.01em" }}>
            {title}
          </h1>
          {mobileCount !== null ? (
            <span style={{ minWidth: 20, minHeight: 18, borderRadius: 999, fontSize: 11, fontWeight: 600, padding: "0 6px", background: "var(--bg-hover)" }}>{mobileCount}</span>
          ) : null}
          {mobileScope}
        </div>
        <div className="flex items-center" style={{ gap: 8 }}>
          {mobileActions}
          <MobileAccount />
        </div>
      </header>
      <MobileNavBar primary={nav.primary} overflow={nav.overflow} hidden={navHidden} />
    </div>
  );
}
