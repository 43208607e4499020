// The phone layout that replaces the frame: in a browser a floating header with the page title or
// workspace and the account menu, the page in a scrolling area, and the floating navigation bar;
// in the native-hosted shell the host draws title and navigation, and the page keeps only a small
// overlay of its own controls. In a project the chat opens as a sheet, from the header's chat
// button or the host's chat command; the header's help entry opens the help assistant full screen.
import { useState, type CSSProperties, type ReactNode } from "react";
import { useLocation } from "react-router-dom";

import type { ShellScope } from "@/components/primitives/layouts/ShellScope";
import { useAuth } from "@/lib/auth/AuthProvider";
import { isNativeHosted } from "@/lib/host/host";
import { usePageFlags } from "@/lib/flags/featureFlags";
import { useBarControls } from "@/components/frame/BarControls";
import { ChatIslandButton } from "@/features/collaboration/chat/components/ChatIslandButton";
import { useShootDays } from "@/features/schedule/data/useShootDays";
import { ChatSheet } from "@/features/collaboration/chat/components/ChatSheet";
import { HelpAssistantHost } from "@/features/collaboration/assistant/components/HelpAssistantHost";
import { HOSTED_GLASS_BOTTOM, HOSTED_GLASS_TOP } from "../layout/useHostedGlassClearance";
import { PhoneNativeBridge } from "../native/PhoneNativeBridge";
import { MobileUserMenu } from "../layout/MobileUserMenu";
import { buildMobileNav, hostDrawsWholeScreen, isMobileNavItemActive } from "./mobileNav";
import { MobileHelpEntry } from "./MobileHelpEntry";
import { MobileNavBar } from "./MobileNavBar";
import { MobileWebNotice } from "./MobileWebNotice";
import { MobileWorkspaceSwitcher } from "./MobileWorkspaceSwitcher";
import { useSidebarPreferences } from "./SidebarPreferences";

function MobileAccount() {
  const { user } = useAuth();
  const metadata = (user?.user_metadata ?? {}) as { full_name?: string; name?: string; avatar_url?: string };
  const email = user?.email ?? "";
  const name = metadata.full_name || metadata.name || email || "Account";
  return <MobileUserMenu userId={user?.id ?? "account"} name={name} email={email} avatarUrl={metadata.avatar_url} />;
}

const TOP_GRADIENT: CSSProperties = {
  position: "fixed",
  top: 0,
  left: 0,
  right: 0,
  height: "calc(env(safe-area-inset-top) + 72px)",
  background: "linear-gradient(var(--bg-page), color-mix(in srgb, var(--bg-page) 46%, transparent) 72%, transparent)",
  pointerEvents: "none",
};

function contentPadding(native: boolean, project: boolean): CSSProperties {
  const sides = { paddingLeft: "env(safe-area-inset-left)", paddingRight: "env(safe-area-inset-right)" };
  if (!native)
    return { ...sides, paddingTop: "calc(env(safe-area-inset-top) + 60px)", paddingBottom: "calc(env(safe-area-inset-bottom) + 84px)" };
  if (project) return sides;
  return { ...sides, paddingTop: HOSTED_GLASS_TOP, paddingBottom: HOSTED_GLASS_BOTTOM };
}

function NativeOverlay({ project, home, controls }: { project: boolean; home: boolean; controls: ReactNode }) {
  return (
    <>
      <div aria-hidden style={TOP_GRADIENT} />
      <div
        className="flex items-center justify-end"
        style={{ position: "fixed", top: "calc(env(safe-area-inset-top) + 4px)", left: 14, right: 66, gap: 8 }}
      >
        {project ? controls : home ? <MobileWorkspaceSwitcher /> : null}
      </div>
    </>
  );
}

export function MobileLayout({ children, sidebar }: { children: ReactNode; sidebar: ShellScope }) {
  const { pathname, search } = useLocation();
  const { mobileActions, mobileScope, mobileCount, mobileDocTitle, navHidden } = useBarControls();
  const { projectItems } = useSidebarPreferences();
  const { isVisible } = usePageFlags();
  const native = isNativeHosted();
  const project = sidebar.mode === "project";
  const { totalDays } = useShootDays(project ? (sidebar.projectId ?? null) : null);
  const nav = buildMobileNav({
    mode: sidebar.mode,
    projectId: sidebar.projectId,
    visibleProjectIds: projectItems.filter((item) => item.visible).map((item) => item.id),
    isFlagVisible: isVisible,
    shootDayCount: totalDays,
  });
  const active = [...nav.primary, ...nav.overflow].find((item) => isMobileNavItemActive(item, pathname, search));
  const title = active?.label ?? sidebar.projectName ?? "Project";
  const query = new URLSearchParams(search);
  const dashboardHome = pathname === "/" && !["starred", "archived"].includes(query.get("filter") ?? "");
  const [chatOpen, setChatOpen] = useState(false);
  const chatProjectId = project ? sidebar.projectId : undefined;
  return (
    <div
      data-testid="mobile-layout"
      className="fixed inset-0 overflow-hidden"
      style={{ background: "var(--bg-page)", color: "var(--text-pri)" }}
    >
      <main className="h-full overflow-y-auto" style={contentPadding(native, project)}>
        <MobileWebNotice />
        {children}
      </main>
      <PhoneNativeBridge
        projectId={project ? (sidebar.projectId ?? null) : null}
        projectTitle={project ? (sidebar.projectName ?? null) : null}
        pageName={active?.label ?? null}
        docTitle={mobileDocTitle}
        count={mobileCount}
        openPalette={(mode) => {
          if (mode === "chat") setChatOpen(true);
        }}
      />
      {chatOpen && chatProjectId ? <ChatSheet projectId={chatProjectId} onClose={() => setChatOpen(false)} /> : null}
      {native ? (
        hostDrawsWholeScreen(pathname) ? null : (
          <NativeOverlay
            project={project}
            home={dashboardHome}
            controls={
              <>
                {mobileScope}
                {mobileActions}
              </>
            }
          />
        )
      ) : (
        <>
          <div aria-hidden style={TOP_GRADIENT} />
          <header
            className="flex items-center justify-between"
            style={{ position: "fixed", top: "calc(env(safe-area-inset-top) + 8px)", left: 14, right: 12, gap: 8 }}
          >
            {project ? (
              <div className="flex min-w-0 items-center" style={{ gap: 8 }}>
                <h1 className="truncate" style={{ fontSize: mobileScope ? 15 : 17, fontWeight: 700, letterSpacing: "-0.01em" }}>
                  {title}
                </h1>
                {mobileCount !== null ? (
                  <span
                    className="inline-flex items-center justify-center"
                    style={{
                      minWidth: 20,
                      minHeight: 18,
                      borderRadius: 999,
                      fontSize: 11,
                      fontWeight: 600,
                      padding: "0 6px",
                      background: "var(--bg-hover)",
                    }}
                  >
                    {mobileCount}
                  </span>
                ) : null}
                {mobileScope}
              </div>
            ) : (
              <MobileWorkspaceSwitcher />
            )}
            <div className="flex items-center" style={{ gap: 8 }}>
              {mobileActions}
              {chatProjectId ? <ChatIslandButton projectId={chatProjectId} onOpen={() => setChatOpen(true)} /> : null}
              <MobileHelpEntry />
              <MobileAccount />
            </div>
          </header>
          <MobileNavBar primary={nav.primary} overflow={nav.overflow} hidden={navHidden} />
          <HelpAssistantHost />
        </>
      )}
    </div>
  );
}
