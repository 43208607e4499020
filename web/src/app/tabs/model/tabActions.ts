// The tab actions as the tab bar, the keep-alive host and the keys call them: each dispatches to
// the model and then, where it says so, moves the route. They read the latest state and route
// through getters, so several actions in one event see each other's effects.
import { desktopTabsReducer, type DesktopTabsAction } from "./reducer";
import {
  defaultSplitPartner,
  groupIds,
  lastTabOf,
  neighbourAfterClose,
  orderedKeysFor,
  paneRetargetPlan,
  splitKeyOn,
  splitPanePath,
  tabPath,
  workspaceOrder,
  type DesktopTabsState,
  type DocType,
  type SplitSide,
} from "./state";
import {
  docTabKey,
  parseProjectDocPath,
  parseProjectPath,
  parseWorkspaceDocPath,
  projectPagePath,
  sameTabKey,
  workspaceDocIdFromKey,
  workspaceDocKey,
  workspaceDocPath,
} from "./tabKeys";

export interface TabActionDeps {
  read(): DesktopTabsState;
  dispatch(action: DesktopTabsAction): void;
  /** The current pathname + search + hash. */
  currentPath(): string;
  navigate(to: string, options?: { replace?: boolean }): void;
}

export interface TabDocument {
  id: string;
  title: string;
  type: DocType | null;
}

export type RetargetResult = "no-split" | "noop" | "focused" | "retargeted";

function pathnameOf(path: string): string {
  const end = path.search(/[?#]/);
  return end < 0 ? path : path.slice(0, end);
}

export function createTabActions({ read, dispatch, currentPath, navigate }: TabActionDeps) {
  const activeProjectId = () => parseProjectPath(currentPath())?.projectId ?? null;

  const navigateToPane = (projectId: string, key: string, always: boolean) => {
    if (workspaceDocIdFromKey(key) !== null) return;
    const path = splitPanePath(read(), projectId, key);
    if (always || pathnameOf(currentPath()) !== pathnameOf(path)) navigate(path);
  };

  const focusSplitPane = (projectId: string, side: SplitSide) => {
    const split = read().split[projectId];
    if (!split) return;
    dispatch({ type: "focusSplit", projectId, focus: side });
    navigateToPane(projectId, splitKeyOn(split, side), false);
  };

  const retargetFocusedPane = (projectId: string, key: string): RetargetResult => {
    const split = read().split[projectId];
    if (activeProjectId() !== projectId || !split) return "no-split";
    const plan = paneRetargetPlan(split, key);
    if (plan.kind === "noop") return "noop";
    if (plan.kind === "focus") {
      focusSplitPane(projectId, plan.side);
      return "focused";
    }
    dispatch({ type: "setSplitPane", projectId, side: plan.side, key, focus: true });
    navigateToPane(projectId, key, false);
    return "retargeted";
  };

  const openProject = (projectId: string) => {
    navigate(tabPath(read(), projectId, lastTabOf(read(), projectId)) ?? projectPagePath(projectId, "overview"));
  };

  const openSplit = (projectId: string, key: string): boolean => {
    const last = lastTabOf(read(), projectId);
    if (sameTabKey(key, last)) return false;
    dispatch({ type: "openSplit", projectId, leftKey: last, rightKey: key, focus: "left" });
    return true;
  };

  const closeSplit = (projectId: string) => {
    const split = read().split[projectId];
    dispatch({ type: "closeSplit", projectId });
    if (split) navigateToPane(projectId, splitKeyOn(split, split.focus), true);
  };

  const closeGroup = (projectId: string) => {
    const before = groupIds(read());
    dispatch({ type: "closeGroup", projectId });
    if (activeProjectId() !== projectId) return;
    const index = before.indexOf(projectId);
    const next = before[index + 1] ?? before[index - 1];
    if (next === undefined || next === projectId) {
      navigate("/");
      return;
    }
    openProject(next);
  };

  const closeWorkspaceGroup = () => {
    const open = parseWorkspaceDocPath(currentPath());
    const wasTab = open !== null && read().workspaceDocs[open.docId] !== undefined;
    dispatch({ type: "closeWorkspaceGroup" });
    if (wasTab) navigate("/");
  };

  return {
    currentProjectId: activeProjectId,
    /** Opens an address as a tab: visits record their tab, so this is the visit itself. */
    openTab(path: string) {
      navigate(path);
    },
    activate(projectId: string, key: string) {
      if (activeProjectId() === projectId && read().split[projectId]) {
        retargetFocusedPane(projectId, key);
        return;
      }
      const path = tabPath(read(), projectId, key);
      if (path !== null) navigate(path);
    },
    openProject,
    close(projectId: string, segment: string) {
      const before = orderedKeysFor(read(), projectId);
      dispatch({ type: "close", projectId, segment });
      const here = currentPath();
      const route = parseProjectPath(here);
      if (route?.projectId !== projectId || route.segment !== segment || parseProjectDocPath(here) !== null) return;
      const neighbour = neighbourAfterClose(before, segment);
      if (neighbour === null) navigate("/");
      else navigate(tabPath(read(), projectId, neighbour) ?? projectPagePath(projectId, "overview"));
    },
    closeDoc(projectId: string, docId: string) {
      const before = orderedKeysFor(read(), projectId);
      dispatch({ type: "closeDoc", projectId, docId });
      const open = parseProjectDocPath(currentPath());
      if (open?.projectId !== projectId || open.docId !== docId) return;
      const neighbour = neighbourAfterClose(before, docTabKey(docId));
      const path = neighbour === null ? null : tabPath(read(), projectId, neighbour);
      navigate(path ?? projectPagePath(projectId, "overview"));
    },
    closeGroup,
    reorderGroups(fromId: string, toId: string) {
      dispatch({ type: "reorderGroup", fromId, toId });
    },
    reorderTabs(projectId: string, fromKey: string, toKey: string) {
      dispatch({ type: "reorderTab", projectId, fromKey, toKey });
    },
    activateWorkspaceDoc(docId: string) {
      const path = read().workspaceDocs[docId]?.path;
      if (path !== undefined) navigate(path);
    },
    openWorkspaceGroup() {
      const state = read();
      const last =
        state.workspaceLast !== null && state.workspaceDocs[state.workspaceLast] ? state.workspaceLast : workspaceOrder(state)[0];
      const path = last === undefined ? undefined : state.workspaceDocs[last]?.path;
      if (path !== undefined) navigate(path);
    },
    openWorkspaceDoc(doc: TabDocument) {
      dispatch({ type: "syncWorkspaceDoc", docId: doc.id, path: workspaceDocPath(doc.id), title: doc.title, docType: doc.type });
      navigate(workspaceDocPath(doc.id));
    },
    closeWorkspaceDoc(docId: string) {
      const before = workspaceOrder(read());
      dispatch({ type: "closeWorkspaceDoc", docId });
      if (parseWorkspaceDocPath(currentPath())?.docId !== docId) return;
      const neighbour = neighbourAfterClose(before, docId);
      if (neighbour === null) navigate("/");
      else navigate(read().workspaceDocs[neighbour]?.path ?? workspaceDocPath(neighbour));
    },
    closeWorkspaceGroup,
    reorderWorkspaceTabs(fromId: string, toId: string) {
      dispatch({ type: "reorderWorkspaceTab", fromId, toId });
    },
    openSplit,
    openSplitSides(projectId: string, leftKey: string, rightKey: string, focus: SplitSide = "left"): boolean {
      if (sameTabKey(leftKey, rightKey)) return false;
      dispatch({ type: "openSplit", projectId, leftKey, rightKey, focus });
      navigateToPane(projectId, focus === "left" ? leftKey : rightKey, false);
      return true;
    },
    closeSplit,
    toggleSplit(projectId: string) {
      if (read().split[projectId]) {
        closeSplit(projectId);
        return;
      }
      const partner = defaultSplitPartner(read(), projectId);
      if (partner !== null) openSplit(projectId, partner);
    },
    setSplitRatio(projectId: string, ratio: number) {
      dispatch({ type: "setSplitRatio", projectId, ratio });
    },
    focusSplitPane,
    openSplitWithWorkspaceDoc(projectId: string, doc: TabDocument): boolean {
      dispatch({ type: "seedWorkspaceDoc", docId: doc.id, title: doc.title, docType: doc.type });
      return openSplit(projectId, workspaceDocKey(doc.id));
    },
    retargetFocusedPane,
    swapSplitPanes(projectId: string) {
      if (read().split[projectId]) dispatch({ type: "swapSplit", projectId });
    },
    /** Ctrl+W and the menu's Close Tab: a split first, then the active group. */
    closeCurrent() {
      const projectId = activeProjectId();
      if (projectId !== null) {
        if (read().split[projectId]) closeSplit(projectId);
        else closeGroup(projectId);
        return;
      }
      const open = parseWorkspaceDocPath(currentPath());
      if (open !== null && read().workspaceDocs[open.docId] !== undefined) closeWorkspaceGroup();
    },
  };
}

export type TabActions = ReturnType<typeof createTabActions>;

/** A dispatcher over a mutable reference, so the next action reads what the last one wrote. */
export function referenceDispatch(ref: { current: DesktopTabsState }, onChange: (state: DesktopTabsState) => void) {
  return (action: DesktopTabsAction) => {
    const next = desktopTabsReducer(ref.current, action);
    if (next === ref.current) return;
    ref.current = next;
    onChange(next);
  };
}
