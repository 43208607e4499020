// Whether the nearest kept-alive pane is the active one. Pages in hidden or unfocused panes read
// it to switch off their shortcuts and global listeners; outside any pane every page is active.
import { createContext, useContext, type ReactNode } from "react";

const PaneActiveContext = createContext(true);

export function PaneActiveProvider({ active, children }: { active: boolean; children: ReactNode }) {
  return <PaneActiveContext.Provider value={active}>{children}</PaneActiveContext.Provider>;
}

export function usePaneActive(): boolean {
  return useContext(PaneActiveContext);
}
