// The shell as pages outside the signed-in layout draw it: the frame's own `ShellLayout` and
// `AppShell` inside the contexts the sidebar and the top bar read. The page brings its own bar
// controls and drawers. The frame's tables hand these out as lazily loaded components.
import type { ReactNode } from "react";

import type { AppShellProps, ShellLayoutProps } from "@/components/frame/AppShellState";
import { GlobalUndoProvider } from "@/components/frame/GlobalUndo";
import { GlobalViewPreferencesProvider } from "@/components/frame/GlobalViewPreferences";
import { TopbarBreadcrumbProvider } from "@/components/frame/TopbarBreadcrumb";
import { ProjectsProvider } from "@/features/projects/data/ProjectsProvider";
import { ProjectSettingsProvider } from "@/features/projects/settings/components/ProjectSettingsProvider";
import { WorkspaceProvider } from "@/features/workspaces/data/WorkspaceProvider";
import { SidebarPreferencesProvider } from "../navigation/SidebarPreferences";
import { DesktopTabsProvider } from "../tabs/DesktopTabsProvider";
import { ShellLayout } from "./ShellLayout";
import { AppShell } from "./SignedInLayout";

function ShellContexts({ children }: { children: ReactNode }) {
  return (
    <SidebarPreferencesProvider>
      <WorkspaceProvider>
        <ProjectsProvider>
          <ProjectSettingsProvider>
            <GlobalViewPreferencesProvider>
              <GlobalUndoProvider>
                <DesktopTabsProvider>
                  <TopbarBreadcrumbProvider>{children}</TopbarBreadcrumbProvider>
                </DesktopTabsProvider>
              </GlobalUndoProvider>
            </GlobalViewPreferencesProvider>
          </ProjectSettingsProvider>
        </ProjectsProvider>
      </WorkspaceProvider>
    </SidebarPreferencesProvider>
  );
}

export function StandaloneShellLayout(props: ShellLayoutProps) {
  return (
    <ShellContexts>
      <ShellLayout {...props} />
    </ShellContexts>
  );
}

export function StandaloneAppShell(props: AppShellProps) {
  return (
    <ShellContexts>
      <AppShell {...props} />
    </ShellContexts>
  );
}
