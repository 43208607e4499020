// Whom the sidebar serves (the dashboard or the open project) and how the frame hosts the page.
import { createContext, useCallback, useContext, useMemo, useState, type ReactNode } from "react";

import { DASHBOARD_SCOPE, type ShellScope } from "@/components/primitives/layouts/ShellScope";

export interface SidebarHost {
  scope: ShellScope;
  setScope: (scope: ShellScope | null) => void;
  noPadding: boolean;
  setNoPadding: (value: boolean) => void;
  hostsSidebar: boolean;
  setHostsSidebar: (value: boolean) => void;
}

const SidebarHostContext = createContext<SidebarHost | null>(null);

export function SidebarHostProvider({ children }: { children: ReactNode }) {
  const [scope, setScopeState] = useState<ShellScope>(DASHBOARD_SCOPE);
  const [noPadding, setNoPadding] = useState(false);
  const [hostsSidebar, setHostsSidebar] = useState(true);
  // Stable, so pages can set the scope in effects without re-running them.
  const setScope = useCallback((next: ShellScope | null) => setScopeState(next ?? DASHBOARD_SCOPE), []);
  const value = useMemo<SidebarHost>(
    () => ({
      scope,
      setScope,
      noPadding,
      setNoPadding,
      hostsSidebar,
      setHostsSidebar,
    }),
    [scope, setScope, noPadding, hostsSidebar],
  );
  return <SidebarHostContext.Provider value={value}>{children}</SidebarHostContext.Provider>;
}

export function useSidebarHost(): SidebarHost {
  const value = useContext(SidebarHostContext);
  if (!value) throw new Error("useSidebarHost must be used inside <SidebarHostProvider>.");
  return value;
}
