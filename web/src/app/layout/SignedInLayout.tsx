// The signed-in layout route: the page-level contexts through which pages talk to the frame, and
// the frame itself around the matched page.
import { Suspense, type ReactNode } from "react";
import { Outlet } from "react-router-dom";

import { ShellScopeProvider } from "@/components/primitives/layouts/ShellScope";
import { ContentFallback } from "@/components/primitives/skeletons";
import { usePendingInviteAcceptance } from "@/features/account/invitations/data/usePendingInviteAcceptance";
import { isDesktop } from "@/lib/host/host";
import { useFileDropBlocker } from "../desktop/useFileDropBlocker";
import { useExportMenuAction } from "../desktop/menuActions/useExportMenuAction";
import { GlobalShortcuts } from "../shortcuts/GlobalShortcuts";
import { SidebarPreferencesProvider } from "../navigation/SidebarPreferences";
import { GlobalViewPreferencesProvider } from "@/components/frame/GlobalViewPreferences";
import { ProjectsProvider } from "@/features/projects/data/ProjectsProvider";
import { ProjectSettingsProvider } from "@/features/projects/settings/components/ProjectSettingsProvider";
import { DesktopTabsProvider } from "../tabs/DesktopTabsProvider";
import { DesktopTabStrip } from "../tabs/strip/DesktopTabStrip";
import { WorkspaceProvider } from "@/features/workspaces/data/WorkspaceProvider";
import { BarControlsProvider } from "@/components/frame/BarControls";
import { BreadcrumbTrail } from "@/components/frame/BreadcrumbTrail";
import { GlobalUndoProvider } from "@/components/frame/GlobalUndo";
import { PageDrawersProvider } from "@/components/frame/PageDrawers";
import { ShellLayout } from "./ShellLayout";
import { ShareActionsProvider } from "@/features/collaboration/share/shareActions";
import { SharePopoverProvider } from "@/features/collaboration/share/components/SharePopoverHost";
import type { AppShellProps } from "@/components/frame/AppShellState";
import { SidebarHostProvider, useSidebarHost } from "./SidebarHost";
import { trailInForce, TopbarBreadcrumbProvider, useTopbarBreadcrumb } from "@/components/frame/TopbarBreadcrumb";

export function AppShell({ sidebar = { mode: "dashboard" }, defaultNavCollapsed, topbar, ...rest }: AppShellProps) {
  const trail = topbar?.breadcrumb;
  return (
    <ShellScopeProvider value={sidebar}>
      <ShellLayout
        {...rest}
        defaultSidebarCollapsed={defaultNavCollapsed}
        topbar={{ breadcrumb: trail && trail.length > 0 ? <BreadcrumbTrail segments={trail} /> : undefined }}
      />
    </ShellScopeProvider>
  );
}

function AppLayoutFrame({ children }: { children: ReactNode }) {
  const trail = trailInForce(useTopbarBreadcrumb());
  const { scope, noPadding, hostsSidebar } = useSidebarHost();
  useFileDropBlocker();
  usePendingInviteAcceptance();
  useExportMenuAction();
  const desktop = isDesktop();
  return (
    <>
      <GlobalShortcuts />
      <div
        data-testid="signed-in-layout"
        style={{ position: "fixed", inset: 0, overflow: "hidden", display: "flex", flexDirection: "column" }}
      >
        {desktop ? <DesktopTabStrip /> : null}
        <div style={{ flex: 1, minHeight: 0 }}>
          <AppShell sidebar={scope} noPadding={noPadding} hostsSidebar={hostsSidebar} topbar={{ breadcrumb: trail }}>
            {children}
          </AppShell>
        </div>
      </div>
    </>
  );
}

export function SignedInLayout() {
  return (
    <SidebarPreferencesProvider>
      <WorkspaceProvider>
        <ProjectsProvider>
          <ProjectSettingsProvider>
            <GlobalViewPreferencesProvider>
              <GlobalUndoProvider>
                <BarControlsProvider>
                  <ShareActionsProvider>
                    <SharePopoverProvider>
                      <PageDrawersProvider>
                        <DesktopTabsProvider>
                          <TopbarBreadcrumbProvider>
                            <SidebarHostProvider>
                              <AppLayoutFrame>
                                <Suspense fallback={<ContentFallback />}>
                                  <Outlet />
                                </Suspense>
                              </AppLayoutFrame>
                            </SidebarHostProvider>
                          </TopbarBreadcrumbProvider>
                        </DesktopTabsProvider>
                      </PageDrawersProvider>
                    </SharePopoverProvider>
                  </ShareActionsProvider>
                </BarControlsProvider>
              </GlobalUndoProvider>
            </GlobalViewPreferencesProvider>
          </ProjectSettingsProvider>
        </ProjectsProvider>
      </WorkspaceProvider>
    </SidebarPreferencesProvider>
  );
}
