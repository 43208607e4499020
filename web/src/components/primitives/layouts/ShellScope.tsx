// Whom the shell's parts serve: the dashboard, or one project with its name and pinned items.
// The app shell provides it; the sidebar, the top bar and the export dialogs read it.
import { createContext, useContext, type ReactNode } from "react";

export interface PinnedItem {
  id: string;
  type: string;
  label: string;
  href: string;
  status?: string;
}

export interface ShellScope {
  mode: "dashboard" | "project";
  projectId?: string;
  projectName?: string;
  pinnedItems?: readonly PinnedItem[];
  /** Stores a new order of the pinned items, given by their ids. */
  onReorderPinned?: (orderedIds: string[]) => void;
}

export const DASHBOARD_SCOPE: ShellScope = { mode: "dashboard" };

const ShellScopeContext = createContext<ShellScope>(DASHBOARD_SCOPE);

export function ShellScopeProvider({ value, children }: { value: ShellScope; children?: ReactNode }) {
  return <ShellScopeContext.Provider value={value}>{children}</ShellScopeContext.Provider>;
}

/** The scope of the nearest provider; outside any provider, the dashboard. */
export function useShellScope(): ShellScope {
  return useContext(ShellScopeContext);
}
