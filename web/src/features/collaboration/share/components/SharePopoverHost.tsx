// Where the share popover's open state lives, so that the Share button and the team avatar stack
// (which opens it on the collaborators tab) drive the one popover, shown beside whichever opened it.
import { createContext, useCallback, useContext, useMemo, useState, type ReactNode } from "react";

import type { ShareTab } from "../model/shareTabs";

/** The control the popover is shown beside. */
export type SharePopoverAnchor = "share" | "team";

export interface SharePopoverState {
  open: boolean;
  tab: ShareTab;
  anchor: SharePopoverAnchor;
  openAt: (tab: ShareTab, anchor?: SharePopoverAnchor) => void;
  setTab: (tab: ShareTab) => void;
  close: () => void;
}

const SharePopoverContext = createContext<SharePopoverState | null>(null);

export function SharePopoverProvider({ children }: { children: ReactNode }) {
  const [open, setOpen] = useState(false);
  const [tab, setTab] = useState<ShareTab>("export");
  const [anchor, setAnchor] = useState<SharePopoverAnchor>("share");
  const openAt = useCallback((next: ShareTab, at: SharePopoverAnchor = "share") => {
    setTab(next);
    setAnchor(at);
    setOpen(true);
  }, []);
  const close = useCallback(() => setOpen(false), []);
  const value = useMemo(() => ({ open, tab, anchor, openAt, setTab, close }), [open, tab, anchor, openAt, close]);
  return <SharePopoverContext.Provider value={value}>{children}</SharePopoverContext.Provider>;
}

export function useSharePopover(): SharePopoverState {
  const value = useContext(SharePopoverContext);
  if (!value) throw new Error("useSharePopover must be used inside <SharePopoverProvider>.");
  return value;
}
