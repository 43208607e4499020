// The desktop tabs model as a context: its state, readers with one identity for the provider's
// life, and the actions of the tab bar. It runs inside the desktop shell or with the keep-alive
// switch; otherwise it hands out an empty, inert model.
import { createContext, useContext, useMemo, useRef, useState, type ReactNode } from "react";
import { useLocation, useNavigate } from "react-router-dom";

import { isDesktop } from "@/lib/host/host";
import { isKeepAliveEnabled } from "./keepAliveSwitches";
import { createTabActions, referenceDispatch, type TabActions } from "./model/tabActions";
import {
  defaultSplitPartner,
  groupIds,
  initialDesktopTabs,
  orderedKeysFor,
  splitPanePath,
  workspaceOrder,
  type DesktopTabsState,
  type DocTabMeta,
  type SplitState,
} from "./model/state";
import { parseProjectPath, parseWorkspaceDocPath } from "./model/tabKeys";
import type { DesktopTabsAction } from "./model/reducer";
import { useDesktopTabKeys } from "./useDesktopTabKeys";
import { useRestoreAtStart } from "./useRestoreAtStart";
import { useRouteFollowing } from "./useRouteFollowing";
import { useTabsHydration } from "./useTabsHydration";

export type ActiveGroup = { kind: "project"; projectId: string } | { kind: "workspace" } | null;

export interface DesktopTabsReaders {
  groupFor(projectId: string): Record<string, string> | undefined;
  docsFor(projectId: string): Record<string, DocTabMeta> | undefined;
  orderedKeysFor(projectId: string): string[];
  lastSegmentFor(projectId: string): string | undefined;
  splitFor(projectId: string): SplitState | undefined;
  splitPanePath(projectId: string, key: string): string;
  defaultSplitPartner(projectId: string): string | null;
  /** The whole state as it is now, for the strip's split rules. */
  snapshot(): DesktopTabsState;
}

export interface DesktopTabsContextValue extends DesktopTabsReaders, TabActions {
  enabled: boolean;
  groupIds: string[];
  activeProjectId: string | null;
  activeGroup: ActiveGroup;
  workspaceDocs: Record<string, DocTabMeta>;
  workspaceOrder: string[];
  activeWorkspaceDocId: string | null;
  activeSplit: SplitState | null;
  pickerOpen: boolean;
  setPickerOpen(open: boolean): void;
}

const DesktopTabsContext = createContext<DesktopTabsContextValue | null>(null);

/** The model's own machinery, shared by the effects that keep it in step with the world. */
export interface TabsEngine {
  enabled: boolean;
  stateRef: { current: DesktopTabsState };
  dispatch(action: DesktopTabsAction): void;
  actions: TabActions;
}

export function DesktopTabsProvider({ children }: { children: ReactNode }) {
  // Decided once: switching the host mid-session would leave half-built panes behind.
  const [enabled] = useState(() => isDesktop() || isKeepAliveEnabled());
  const [state, setState] = useState<DesktopTabsState>(initialDesktopTabs);
  const [pickerOpen, setPickerOpen] = useState(false);
  const stateRef = useRef(state);
  const location = useLocation();
  const navigate = useNavigate();
  const path = location.pathname + location.search + location.hash;
  const pathRef = useRef(path);
  pathRef.current = path;
  const navigateRef = useRef(navigate);
  navigateRef.current = navigate;

  const engine = useMemo<TabsEngine>(() => {
    const changed = referenceDispatch(stateRef, setState);
    const dispatch = (action: DesktopTabsAction) => {
      if (enabled) changed(action);
    };
    const actions = createTabActions({
      read: () => stateRef.current,
      dispatch,
      currentPath: () => pathRef.current,
      navigate: (to, options) => {
        pathRef.current = to;
        void navigateRef.current(to, options);
      },
    });
    return { enabled, stateRef, dispatch, actions };
  }, [enabled]);

  const readers = useMemo<DesktopTabsReaders>(
    () => ({
      groupFor: (projectId) => stateRef.current.groups[projectId],
      docsFor: (projectId) => stateRef.current.docs[projectId],
      orderedKeysFor: (projectId) => orderedKeysFor(stateRef.current, projectId),
      lastSegmentFor: (projectId) => stateRef.current.lastSegment[projectId],
      splitFor: (projectId) => stateRef.current.split[projectId],
      splitPanePath: (projectId, key) => splitPanePath(stateRef.current, projectId, key),
      defaultSplitPartner: (projectId) => defaultSplitPartner(stateRef.current, projectId),
      snapshot: () => stateRef.current,
    }),
    [],
  );

  const hydration = useTabsHydration(engine);
  useRouteFollowing(engine, hydration);
  useRestoreAtStart(engine, hydration);
  useDesktopTabKeys(engine, setPickerOpen);

  const activeProjectId = parseProjectPath(location.pathname)?.projectId ?? null;
  const openWorkspaceDoc = parseWorkspaceDocPath(location.pathname)?.docId ?? null;
  const activeWorkspaceDocId = openWorkspaceDoc !== null && state.workspaceDocs[openWorkspaceDoc] ? openWorkspaceDoc : null;

  const value = useMemo<DesktopTabsContextValue>(
    () => ({
      ...readers,
      ...engine.actions,
      enabled,
      groupIds: groupIds(state),
      activeProjectId,
      activeGroup:
        activeProjectId !== null
          ? { kind: "project", projectId: activeProjectId }
          : activeWorkspaceDocId !== null
            ? { kind: "workspace" }
            : null,
      workspaceDocs: state.workspaceDocs,
      workspaceOrder: workspaceOrder(state),
      activeWorkspaceDocId,
      activeSplit: activeProjectId !== null ? (state.split[activeProjectId] ?? null) : null,
      pickerOpen,
      setPickerOpen,
    }),
    [readers, engine, enabled, state, activeProjectId, activeWorkspaceDocId, pickerOpen],
  );

  return <DesktopTabsContext.Provider value={value}>{children}</DesktopTabsContext.Provider>;
}

export function useDesktopTabs(): DesktopTabsContextValue {
  const context = useContext(DesktopTabsContext);
  if (!context) throw new Error("useDesktopTabs must be used inside <DesktopTabsProvider>.");
  return context;
}

/** The model where there is one: the project shell also serves pages outside the signed-in frame. */
export function useOptionalDesktopTabs(): DesktopTabsContextValue | null {
  return useContext(DesktopTabsContext);
}
