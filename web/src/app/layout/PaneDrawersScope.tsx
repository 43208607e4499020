// The drawers of one pane. Pages inside set them as they would the shell's. Scope "shell" lends
// them to the shell while the pane is active, with the shell's open state; scope "pane" keeps
// them and their open state for the pane's own drawer host.
import { useEffect, useMemo, type ReactNode } from "react";

import { PageDrawersContext, useDrawerState, usePageDrawers, type PageDrawers } from "@/components/frame/PageDrawers";

export interface PaneDrawersScopeProps {
  active: boolean;
  scope?: PageDrawers["scope"];
  children: ReactNode;
}

export function PaneDrawersScope({ active, scope = "shell", children }: PaneDrawersScopeProps) {
  const shell = usePageDrawers();
  const own = useDrawerState(scope);
  const { drawers } = own;
  const setShellDrawers = shell.setDrawers;

  useEffect(() => {
    if (scope !== "shell" || !active) return;
    setShellDrawers(drawers);
    // Another pane may have lent its drawers since; only ours are taken back.
    return () => setShellDrawers((current) => (current === drawers ? {} : current));
  }, [scope, active, drawers, setShellDrawers]);

  const value = useMemo<PageDrawers>(
    () =>
      scope === "pane"
        ? own
        : {
            ...own,
            leftOpen: shell.leftOpen,
            rightOpen: shell.rightOpen,
            setLeftOpen: shell.setLeftOpen,
            setRightOpen: shell.setRightOpen,
            toggleLeft: shell.toggleLeft,
            toggleRight: shell.toggleRight,
          },
    [scope, own, shell],
  );
  return <PageDrawersContext.Provider value={value}>{children}</PageDrawersContext.Provider>;
}
