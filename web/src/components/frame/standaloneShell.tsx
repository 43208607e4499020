// The application shell for pages outside the signed-in layout that show it on demand (the design
// lab, the share guest's page): the frame hands its own `ShellLayout`, `AppShell` and top bar,
// with the contexts they read, down through this context, since a feature may not import the frame.
import { createContext, useContext, type ComponentType, type ReactNode } from "react";

import type { AppShellProps, ShellLayoutProps } from "./AppShellState";

export interface StandaloneTopBarProps {
  hostsSidebar?: boolean;
  centerSlot?: ReactNode;
}

export interface StandaloneShell {
  ShellLayout: ComponentType<ShellLayoutProps>;
  AppShell: ComponentType<AppShellProps>;
  /** The application top bar alone; the page brings its bar controls. */
  TopBar: ComponentType<StandaloneTopBarProps>;
}

const StandaloneShellContext = createContext<StandaloneShell | null>(null);

export function StandaloneShellProvider({ value, children }: { value: StandaloneShell; children: ReactNode }) {
  return <StandaloneShellContext.Provider value={value}>{children}</StandaloneShellContext.Provider>;
}

export function useStandaloneShell(): StandaloneShell {
  const value = useContext(StandaloneShellContext);
  if (!value) throw new Error("useStandaloneShell must be used inside <StandaloneShellProvider>.");
  return value;
}
