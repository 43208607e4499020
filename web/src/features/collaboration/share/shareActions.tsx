// One page-wide place where the current page says what it can share; the top bar's Share button
// and the collaborators opener read it. Outside a provider every value is empty or does nothing.
import { createContext, useCallback, useContext, useEffect, useMemo, useRef, useState, type ReactNode } from "react";

import type { ExportActions } from "@/features/hub/model/exportActions";

export interface DocumentShareConfig {
  documentId: string;
  projectId: string | null;
  documentTitle: string;
}

/** The page's export actions (read by the Export tab) and its sharing. */
export interface ShareActions extends ExportActions {
  /** Shown before the Share button. */
  topbarExtras?: ReactNode;
  /** What the Share button's tooltip names, in place of its label. */
  shareLabel?: string;
  /** Renders the links tab itself. */
  renderCustomSharePanel?: (props: { closePopover: () => void }) => ReactNode;
  documentShareConfig?: DocumentShareConfig;
  /** Appended to a document link for a view-only presentation. */
  presentationLinkSuffix?: string;
  /** Resolves to the page's public link. */
  getShareLinkUrl?: () => Promise<string>;
}

export interface ShareActionsValue {
  actions: ShareActions;
  setActions: (actions: ShareActions) => void;
  openCollaborators: () => void;
  registerOpenCollaborators: (opener: () => void) => void;
  shareScopeActive: boolean;
  setShareScopeActive: (active: boolean) => void;
}

const noop = () => {};

const outsideProvider: ShareActionsValue = {
  actions: {},
  setActions: noop,
  openCollaborators: noop,
  registerOpenCollaborators: noop,
  shareScopeActive: false,
  setShareScopeActive: noop,
};

const ShareActionsContext = createContext<ShareActionsValue>(outsideProvider);

export function ShareActionsProvider({ children }: { children: ReactNode }) {
  const [actions, setActions] = useState<ShareActions>({});
  const [shareScopeActive, setShareScopeActive] = useState(false);
  const opener = useRef<() => void>(noop);
  const openCollaborators = useCallback(() => opener.current(), []);
  const registerOpenCollaborators = useCallback((next: () => void) => {
    opener.current = next;
  }, []);
  const value = useMemo(
    () => ({ actions, setActions, openCollaborators, registerOpenCollaborators, shareScopeActive, setShareScopeActive }),
    [actions, openCollaborators, registerOpenCollaborators, shareScopeActive],
  );
  return <ShareActionsContext.Provider value={value}>{children}</ShareActionsContext.Provider>;
}

export function useShareActions(): ShareActionsValue {
  return useContext(ShareActionsContext);
}

/** The top bar offers its Share button while the calling page is mounted. */
export function useShareScope(): void {
  const { setShareScopeActive } = useShareActions();
  useEffect(() => {
    setShareScopeActive(true);
    return () => setShareScopeActive(false);
  }, [setShareScopeActive]);
}
