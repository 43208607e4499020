// The frame's own state as pages and the sidebar read it.
import { createContext, useContext, type ReactNode } from "react";

import type { ShellScope } from "../primitives/layouts/ShellScope";
import type { BreadcrumbSegment } from "./TopbarBreadcrumb";

export type LayoutMode = "standard" | "document" | "canvas";

export interface ShellLayoutProps {
  children: ReactNode;
  layoutMode?: LayoutMode;
  defaultSidebarCollapsed?: boolean;
  topbar?: { breadcrumb?: ReactNode };
  toolbar?: ReactNode;
  hideTopbar?: boolean;
  topbarSlot?: ReactNode;
  noPadding?: boolean;
  hostsSidebar?: boolean;
  hostsPageDrawers?: boolean;
}

export interface AppShellProps extends Omit<ShellLayoutProps, "topbar" | "defaultSidebarCollapsed"> {
  defaultNavCollapsed?: boolean;
  topbar?: { breadcrumb?: readonly BreadcrumbSegment[] };
  sidebar?: ShellScope;
}

export interface AppShellState {
  sidebarCollapsed: boolean;
  setSidebarCollapsed: (collapsed: boolean) => void;
  toggleSidebar: () => void;
  sidebarAnimating: boolean;
  belowAutoCollapse: boolean;
  layoutMode: LayoutMode;
  setLayoutMode: (mode: LayoutMode) => void;
}

export const AppShellContext = createContext<AppShellState | null>(null);

export function useAppShell(): AppShellState {
  const value = useContext(AppShellContext);
  if (!value) throw new Error("useAppShell must be used inside <AppShell>.");
  return value;
}

export const SIDEBAR_WIDTH = 256;
export const SIDEBAR_COLLAPSED_WIDTH = 56;
export const AUTO_COLLAPSE_QUERY = "(max-width: 1279px)";
export const SIDEBAR_COLLAPSED_KEY = "reelmark-shell-sidebar-collapsed";
