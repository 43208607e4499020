// Where the share popover's open state lives, so that the Share button and any other opener (the
// team avatar stack opens it on the collaborators tab) drive the one popover.
import { createContext, useCallback, useContext, useMemo, useState, type ReactNode } from "react";

import type { ShareTab } from "../model/shareTabs";

export interface SharePopoverState {
  open: boolean;
  tab: ShareTab;
  openAt: (tab: ShareTab) => void;
  setTab: (tab: ShareTab) => void;
  close: () => void;
}

const SharePopoverContext = createContext<SharePopoverState | null>(null);

export function SharePopoverProvider({ children }: { children: ReactNode }) {
  const [open, setOpen] = useState(false);
  const [tab, setTab] = useState<ShareTab>("export");
  const openAt = useCallback((next: ShareTab) => {
    setTab(next);
    setOpen(true);
  }, []);
  const close = useCallback(() => setOpen(false), []);
  const value = useMemo(() => ({ open, tab, openAt, setTab, close }), [open, tab, openAt, close]);
  return <SharePopoverContext.Provider value={value}>{children}</SharePopoverContext.Provider>;
}

export function useSharePopover(): SharePopoverState {
  const value = useContext(SharePopoverContext);
  if (!value) throw new Error("useSharePopover must be used inside <SharePopoverProvider>.");
  return value;
}
