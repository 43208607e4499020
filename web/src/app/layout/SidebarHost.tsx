// Whom the sidebar serves (the dashboard or the open project) and how the frame hosts the page.
import { createContext, useContext, useMemo, useState, type ReactNode } from "react";

import { DASHBOARD_SCOPE, type ShellScope } from "../../components/primitives/layouts/ShellScope";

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
  const value = useMemo<SidebarHost>(
    () => ({
      scope,
      setScope: (next) => setScopeState(next ?? DASHBOARD_SCOPE),
      noPadding,
      setNoPadding,
      hostsSidebar,
      setHostsSidebar,
    }),
    [scope, noPadding, hostsSidebar],
  );
  return <SidebarHostContext.Provider value={value}>{children}</SidebarHostContext.Provider>;
}

export function useSidebarHost(): SidebarHost {
  const value = useContext(SidebarHostContext);
  if (!value) throw new Error("useSidebarHost must be used inside <SidebarHostProvider>.");
  return value;
}
