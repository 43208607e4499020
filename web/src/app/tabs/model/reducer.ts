// Every change of the desktop tabs state. An action that changes nothing returns the very same
// state object, so route changes on recorded pages cost no render and no storage write.
import { clampSplitRatio } from "./splitRatio";
import {
  hasEntries,
  neighbourAfterClose,
  orderedKeysFor,
  sameLastActive,
  workspaceOrder,
  type DesktopTabsState,
  type DocHome,
  type DocTabMeta,
  type DocType,
  type LastActive,
  type SplitSide,
  type SplitState,
} from "./state";
import {
  docIdFromKey,
  docTabKey,
  insertPageKey,
  isTabPage,
  projectDocPath,
  projectPagePath,
  sameTabKey,
  workspaceDocIdFromKey,
  workspaceDocKey,
  workspaceDocPath,
} from "./tabKeys";

export type DesktopTabsAction =
  | { type: "hydrate"; state: DesktopTabsState; replace: boolean }
  | { type: "sync"; projectId: string; segment: string; path: string }
  | { type: "syncDoc"; projectId: string; docId: string; path: string }
  | { type: "docMeta"; projectId: string; docId: string; title: string; docType: DocType | null }
  | { type: "close"; projectId: string; segment: string }
  | { type: "closeDoc"; projectId: string; docId: string }
  | { type: "closeGroup"; projectId: string }
  | { type: "reorderGroup"; fromId: string; toId: string }
  | { type: "reorderTab"; projectId: string; fromKey: string; toKey: string }
  | { type: "syncWorkspaceDoc"; docId: string; path: string; title?: string; docType?: DocType | null }
  | { type: "closeWorkspaceDoc"; docId: string }
  | { type: "closeWorkspaceGroup" }
  | { type: "reorderWorkspaceTab"; fromId: string; toId: string }
  | { type: "pruneDocs"; ids: readonly string[] }
  | { type: "moveDocs"; ids: readonly string[]; to: DocHome }
  | { type: "reconcileScopes"; checked: readonly string[]; scopes: readonly { id: string; project_id: string | null }[] }
  | { type: "openSplit"; projectId: string; leftKey: string; rightKey: string; focus?: SplitSide }
  | { type: "closeSplit"; projectId: string }
  | { type: "setSplitRatio"; projectId: string; ratio: number }
  | { type: "focusSplit"; projectId: string; focus: SplitSide }
  | { type: "setSplitPane"; projectId: string; side: SplitSide; key: string; focus: boolean }
  | { type: "swapSplit"; projectId: string }
  | { type: "seedWorkspaceDoc"; docId: string; title: string; docType: DocType | null };

function omit<T>(record: Record<string, T>, key: string): Record<string, T> {
  if (!(key in record)) return record;
  const next = { ...record };
  delete next[key];
  return next;
}

/** Sets or, for an empty inner map, deletes one project's entry. */
function putInner<T>(
  record: Record<string, Record<string, T>>,
  projectId: string,
  inner: Record<string, T>,
): Record<string, Record<string, T>> {
  return Object.keys(inner).length === 0 ? omit(record, projectId) : { ...record, [projectId]: inner };
}

function putOrder(record: Record<string, string[]>, projectId: string, keys: string[]): Record<string, string[]> {
  return keys.length === 0 ? omit(record, projectId) : { ...record, [projectId]: keys };
}

function withGroup(order: string[], projectId: string): string[] {
  return order.includes(projectId) ? order : [...order, projectId];
}

function move<T>(list: readonly T[], from: T, to: T): T[] | null {
  const fromIndex = list.indexOf(from);
  const toIndex = list.indexOf(to);
  if (fromIndex < 0 || toIndex < 0 || fromIndex === toIndex) return null;
  const next = list.filter((_, index) => index !== fromIndex);
  next.splice(toIndex, 0, from);
  return next;
}

function isPageKey(key: string): boolean {
  return docIdFromKey(key) === null && workspaceDocIdFromKey(key) === null;
}

function isProjectEntry(active: LastActive | null, projectId: string): active is { projectId: string; segment: string } {
  return active !== null && "projectId" in active && active.projectId === projectId;
}

function removeGroup(state: DesktopTabsState, projectId: string): DesktopTabsState {
  return {
    ...state,
    groups: omit(state.groups, projectId),
    docs: omit(state.docs, projectId),
    tabOrder: omit(state.tabOrder, projectId),
    lastSegment: omit(state.lastSegment, projectId),
    split: omit(state.split, projectId),
    groupOrder: state.groupOrder.filter((id) => id !== projectId),
  };
}

function splitShows(split: SplitState | undefined, key: string): boolean {
  return split !== undefined && (split.leftKey === key || split.rightKey === key);
}

/** Removes every project's split that shows one of the keys. */
function dropSplitsShowing(split: Record<string, SplitState>, keys: readonly string[]): Record<string, SplitState> {
  let next = split;
  for (const [projectId, entry] of Object.entries(split)) {
    if (keys.some((key) => splitShows(entry, key))) next = omit(next, projectId);
  }
  return next;
}

function mergeMeta(current: DocTabMeta, stored: DocTabMeta | undefined): DocTabMeta {
  return {
    path: current.path,
    title: current.title !== "" ? current.title : (stored?.title ?? ""),
    docType: current.docType ?? stored?.docType ?? null,
  };
}

function mergeDocMap(stored: Record<string, DocTabMeta>, current: Record<string, DocTabMeta>): Record<string, DocTabMeta> {
  const next = { ...stored };
  for (const [docId, meta] of Object.entries(current)) next[docId] = mergeMeta(meta, stored[docId]);
  return next;
}

/** The stored state under what was recorded in memory before it loaded; memory wins. */
function mergeHydrated(stored: DesktopTabsState, current: DesktopTabsState): DesktopTabsState {
  const groups = { ...stored.groups };
  for (const [projectId, pages] of Object.entries(current.groups)) groups[projectId] = { ...stored.groups[projectId], ...pages };
  const docs = { ...stored.docs };
  for (const [projectId, entries] of Object.entries(current.docs)) docs[projectId] = mergeDocMap(stored.docs[projectId] ?? {}, entries);
  const tabOrder = { ...stored.tabOrder };
  for (const [projectId, keys] of Object.entries(current.tabOrder)) {
    let merged = stored.tabOrder[projectId] ?? [];
    for (const key of keys) {
      if (merged.includes(key)) continue;
      merged = docIdFromKey(key) !== null ? [...merged, key] : insertPageKey(merged, key);
    }
    tabOrder[projectId] = merged;
  }
  return {
    groups,
    docs,
    tabOrder,
    groupOrder: [...stored.groupOrder, ...current.groupOrder.filter((id) => !stored.groupOrder.includes(id))],
    lastSegment: { ...stored.lastSegment, ...current.lastSegment },
    workspaceDocs: mergeDocMap(stored.workspaceDocs, current.workspaceDocs),
    workspaceTabOrder: [...stored.workspaceTabOrder, ...current.workspaceTabOrder.filter((id) => !stored.workspaceTabOrder.includes(id))],
    workspaceLast: current.workspaceLast ?? stored.workspaceLast,
    split: { ...stored.split, ...current.split },
    lastActive: current.lastActive ?? stored.lastActive,
  };
}

function sync(state: DesktopTabsState, projectId: string, segment: string, path: string): DesktopTabsState {
  const order = state.tabOrder[projectId] ?? [];
  const active = { projectId, segment };
  const tabPage = isTabPage(segment);
  if (
    state.groups[projectId]?.[segment] === path &&
    state.lastSegment[projectId] === segment &&
    sameLastActive(state.lastActive, active) &&
    (order.includes(segment) || !tabPage) &&
    state.groupOrder.includes(projectId)
  ) {
    return state;
  }
  return {
    ...state,
    groups: { ...state.groups, [projectId]: { ...state.groups[projectId], [segment]: path } },
    tabOrder: tabPage && !order.includes(segment) ? { ...state.tabOrder, [projectId]: insertPageKey(order, segment) } : state.tabOrder,
    groupOrder: withGroup(state.groupOrder, projectId),
    lastSegment: { ...state.lastSegment, [projectId]: segment },
    lastActive: active,
  };
}

function syncDoc(state: DesktopTabsState, projectId: string, docId: string, path: string): DesktopTabsState {
  const key = docTabKey(docId);
  const existing = state.docs[projectId]?.[docId];
  const order = state.tabOrder[projectId] ?? [];
  const active = { projectId, segment: key };
  if (
    existing?.path === path &&
    state.lastSegment[projectId] === key &&
    sameLastActive(state.lastActive, active) &&
    order.includes(key) &&
    state.groupOrder.includes(projectId)
  ) {
    return state;
  }
  const meta: DocTabMeta = { path, title: existing?.title ?? "", docType: existing?.docType ?? null };
  return {
    ...state,
    docs: { ...state.docs, [projectId]: { ...state.docs[projectId], [docId]: meta } },
    tabOrder: order.includes(key) ? state.tabOrder : { ...state.tabOrder, [projectId]: [...order, key] },
    groupOrder: withGroup(state.groupOrder, projectId),
    lastSegment: { ...state.lastSegment, [projectId]: key },
    lastActive: active,
  };
}

function close(state: DesktopTabsState, projectId: string, segment: string): DesktopTabsState {
  const pages = state.groups[projectId];
  if (pages?.[segment] === undefined) return state;
  const before = orderedKeysFor(state, projectId);
  const wasActive = sameLastActive(state.lastActive, { projectId, segment });
  const next: DesktopTabsState = {
    ...state,
    groups: putInner(state.groups, projectId, omit(pages, segment)),
    tabOrder: putOrder(
      state.tabOrder,
      projectId,
      (state.tabOrder[projectId] ?? []).filter((key) => key !== segment),
    ),
  };
  if (!hasEntries(next, projectId)) {
    const gone = removeGroup(next, projectId);
    return wasActive ? { ...gone, lastActive: null } : gone;
  }
  const lastSegment =
    state.lastSegment[projectId] === segment ? (neighbourAfterClose(before, segment) ?? "overview") : state.lastSegment[projectId];
  return {
    ...next,
    lastSegment: lastSegment === undefined ? next.lastSegment : { ...next.lastSegment, [projectId]: lastSegment },
    split: splitShows(state.split[projectId], segment) ? omit(state.split, projectId) : state.split,
    lastActive: wasActive ? { projectId, segment: lastSegment ?? "overview" } : state.lastActive,
  };
}

function removeProjectDoc(state: DesktopTabsState, projectId: string, docId: string, mode: "close" | "remove"): DesktopTabsState {
  const entries = state.docs[projectId];
  if (entries?.[docId] === undefined) return state;
  const key = docTabKey(docId);
  const before = orderedKeysFor(state, projectId);
  const wasActive = sameLastActive(state.lastActive, { projectId, segment: key });
  const lastSegment =
    state.lastSegment[projectId] === key ? (neighbourAfterClose(before, key) ?? "overview") : state.lastSegment[projectId];
  const next: DesktopTabsState = {
    ...state,
    docs: putInner(state.docs, projectId, omit(entries, docId)),
    tabOrder: putOrder(
      state.tabOrder,
      projectId,
      (state.tabOrder[projectId] ?? []).filter((other) => other !== key),
    ),
    lastSegment: lastSegment === undefined ? state.lastSegment : { ...state.lastSegment, [projectId]: lastSegment },
  };
  if (mode === "remove" && !hasEntries(next, projectId)) {
    const gone = removeGroup(next, projectId);
    return wasActive ? { ...gone, lastActive: null } : gone;
  }
  return {
    ...next,
    split: splitShows(state.split[projectId], key) ? omit(state.split, projectId) : state.split,
    lastActive: wasActive ? { projectId, segment: lastSegment ?? "overview" } : state.lastActive,
  };
}

function syncWorkspaceDoc(
  state: DesktopTabsState,
  docId: string,
  path: string,
  title?: string,
  docType?: DocType | null,
): DesktopTabsState {
  const existing = state.workspaceDocs[docId];
  const meta: DocTabMeta = { path, title: title ?? existing?.title ?? "", docType: docType ?? existing?.docType ?? null };
  const active = { workspaceDocId: docId };
  if (
    existing !== undefined &&
    existing.path === meta.path &&
    existing.title === meta.title &&
    existing.docType === meta.docType &&
    state.workspaceLast === docId &&
    sameLastActive(state.lastActive, active) &&
    state.workspaceTabOrder.includes(docId)
  ) {
    return state;
  }
  return {
    ...state,
    workspaceDocs: { ...state.workspaceDocs, [docId]: meta },
    workspaceTabOrder: state.workspaceTabOrder.includes(docId) ? state.workspaceTabOrder : [...state.workspaceTabOrder, docId],
    workspaceLast: docId,
    lastActive: active,
  };
}

function closeWorkspaceDoc(state: DesktopTabsState, docId: string): DesktopTabsState {
  if (state.workspaceDocs[docId] === undefined) return state;
  const before = workspaceOrder(state);
  const neighbour = neighbourAfterClose(before, docId);
  const wasActive = sameLastActive(state.lastActive, { workspaceDocId: docId });
  return {
    ...state,
    workspaceDocs: omit(state.workspaceDocs, docId),
    workspaceTabOrder: state.workspaceTabOrder.filter((id) => id !== docId),
    workspaceLast: state.workspaceLast === docId ? neighbour : state.workspaceLast,
    lastActive: wasActive ? (neighbour === null ? null : { workspaceDocId: neighbour }) : state.lastActive,
    split: dropSplitsShowing(state.split, [workspaceDocKey(docId)]),
  };
}

function closeWorkspaceGroup(state: DesktopTabsState): DesktopTabsState {
  const ids = Object.keys(state.workspaceDocs);
  if (ids.length === 0) return state;
  return {
    ...state,
    workspaceDocs: {},
    workspaceTabOrder: [],
    workspaceLast: null,
    lastActive: state.lastActive !== null && "workspaceDocId" in state.lastActive ? null : state.lastActive,
    split: dropSplitsShowing(state.split, ids.map(workspaceDocKey)),
  };
}

function projectHomesOf(state: DesktopTabsState, docId: string): string[] {
  return Object.keys(state.docs).filter((projectId) => state.docs[projectId]?.[docId] !== undefined);
}

function pruneDoc(state: DesktopTabsState, docId: string): DesktopTabsState {
  let next = state;
  for (const projectId of projectHomesOf(state, docId)) next = removeProjectDoc(next, projectId, docId, "remove");
  return closeWorkspaceDoc(next, docId);
}

function moveDoc(state: DesktopTabsState, docId: string, to: DocHome): DesktopTabsState {
  const projectHomes = projectHomesOf(state, docId);
  const inWorkspace = state.workspaceDocs[docId] !== undefined;
  const homeCount = projectHomes.length + (inWorkspace ? 1 : 0);
  if (homeCount === 0) return state;
  if (homeCount === 1 && (to.kind === "workspace" ? inWorkspace : projectHomes[0] === to.projectId)) return state;
  const key = docTabKey(docId);
  const active = state.lastActive;
  const wasActive = active !== null && ("workspaceDocId" in active ? active.workspaceDocId === docId : active.segment === key);
  const metas: DocTabMeta[] = [];
  for (const projectId of projectHomes) {
    const entry = state.docs[projectId]?.[docId];
    if (entry) metas.push(entry);
  }
  const workspaceEntry = state.workspaceDocs[docId];
  if (workspaceEntry) metas.push(workspaceEntry);
  const meta = metas.find((entry) => entry.title !== "" || entry.docType !== null) ?? metas[0] ?? { path: "", title: "", docType: null };
  const next = pruneDoc(state, docId);
  if (to.kind === "workspace") {
    return {
      ...next,
      workspaceDocs: { ...next.workspaceDocs, [docId]: { ...meta, path: workspaceDocPath(docId) } },
      workspaceTabOrder: [...next.workspaceTabOrder.filter((id) => id !== docId), docId],
      workspaceLast: docId,
      lastActive: wasActive ? { workspaceDocId: docId } : next.lastActive,
    };
  }
  const projectId = to.projectId;
  return {
    ...next,
    docs: { ...next.docs, [projectId]: { ...next.docs[projectId], [docId]: { ...meta, path: projectDocPath(projectId, docId) } } },
    tabOrder: { ...next.tabOrder, [projectId]: [...(next.tabOrder[projectId] ?? []).filter((other) => other !== key), key] },
    groupOrder: withGroup(next.groupOrder, projectId),
    lastSegment: { ...next.lastSegment, [projectId]: key },
    lastActive: wasActive ? { projectId, segment: key } : next.lastActive,
  };
}

function reconcileScopes(
  state: DesktopTabsState,
  checked: readonly string[],
  scopes: readonly { id: string; project_id: string | null }[],
): DesktopTabsState {
  let next = state;
  for (const docId of checked) {
    const row = scopes.find((scope) => scope.id === docId);
    if (row === undefined) next = pruneDoc(next, docId);
    else next = moveDoc(next, docId, row.project_id === null ? { kind: "workspace" } : { kind: "project", projectId: row.project_id });
  }
  return next;
}

/** Opens a split side's page when it is not a tab yet, as the split would otherwise show nothing. */
function openPageForSplit(state: DesktopTabsState, projectId: string, key: string): DesktopTabsState {
  if (!isPageKey(key) || state.groups[projectId]?.[key] !== undefined) return state;
  return {
    ...state,
    groups: { ...state.groups, [projectId]: { ...state.groups[projectId], [key]: projectPagePath(projectId, key) } },
    tabOrder: { ...state.tabOrder, [projectId]: insertPageKey(state.tabOrder[projectId] ?? [], key) },
    groupOrder: withGroup(state.groupOrder, projectId),
  };
}

function openSplit(
  state: DesktopTabsState,
  projectId: string,
  leftKey: string,
  rightKey: string,
  focus: SplitSide = "left",
): DesktopTabsState {
  if (sameTabKey(leftKey, rightKey)) return state;
  const existing = state.split[projectId];
  const ratio = clampSplitRatio(existing?.ratio ?? 0.5);
  let next = openPageForSplit(state, projectId, leftKey);
  next = openPageForSplit(next, projectId, rightKey);
  if (
    next === state &&
    existing &&
    existing.ratio === ratio &&
    existing.leftKey === leftKey &&
    existing.rightKey === rightKey &&
    existing.focus === focus
  ) {
    return state;
  }
  return { ...next, split: { ...next.split, [projectId]: { ratio, leftKey, rightKey, focus } } };
}

function updateSplit(state: DesktopTabsState, projectId: string, change: (split: SplitState) => SplitState | null): DesktopTabsState {
  const split = state.split[projectId];
  if (!split) return state;
  const next = change(split);
  return next === null ? state : { ...state, split: { ...state.split, [projectId]: next } };
}

function setSplitPane(state: DesktopTabsState, projectId: string, side: SplitSide, key: string, focus: boolean): DesktopTabsState {
  const split = state.split[projectId];
  if (!split) return state;
  const otherKey = side === "left" ? split.rightKey : split.leftKey;
  const ownKey = side === "left" ? split.leftKey : split.rightKey;
  const nextFocus = focus ? side : split.focus;
  if (sameTabKey(key, otherKey) || (ownKey === key && nextFocus === split.focus)) return state;
  const opened = openPageForSplit(state, projectId, key);
  const pane: SplitState = side === "left" ? { ...split, leftKey: key, focus: nextFocus } : { ...split, rightKey: key, focus: nextFocus };
  return { ...opened, split: { ...opened.split, [projectId]: pane } };
}

function seedWorkspaceDoc(state: DesktopTabsState, docId: string, title: string, docType: DocType | null): DesktopTabsState {
  const path = workspaceDocPath(docId);
  const existing = state.workspaceDocs[docId];
  const listed = state.workspaceTabOrder.includes(docId);
  if (existing && existing.path === path && existing.title === title && existing.docType === docType && listed) return state;
  return {
    ...state,
    workspaceDocs: { ...state.workspaceDocs, [docId]: { path, title, docType } },
    workspaceTabOrder: listed ? state.workspaceTabOrder : [...state.workspaceTabOrder, docId],
  };
}

export function desktopTabsReducer(state: DesktopTabsState, action: DesktopTabsAction): DesktopTabsState {
  switch (action.type) {
    case "hydrate":
      return action.replace ? action.state : mergeHydrated(action.state, state);
    case "sync":
      return sync(state, action.projectId, action.segment, action.path);
    case "syncDoc":
      return syncDoc(state, action.projectId, action.docId, action.path);
    case "docMeta": {
      const entry = state.docs[action.projectId]?.[action.docId];
      if (!entry || (entry.title === action.title && entry.docType === action.docType)) return state;
      const meta = { ...entry, title: action.title, docType: action.docType };
      return { ...state, docs: { ...state.docs, [action.projectId]: { ...state.docs[action.projectId], [action.docId]: meta } } };
    }
    case "close":
      return close(state, action.projectId, action.segment);
    case "closeDoc":
      return removeProjectDoc(state, action.projectId, action.docId, "close");
    case "closeGroup": {
      if (!hasEntries(state, action.projectId)) return state;
      const gone = removeGroup(state, action.projectId);
      return isProjectEntry(state.lastActive, action.projectId) ? { ...gone, lastActive: null } : gone;
    }
    case "reorderGroup": {
      const order = move(state.groupOrder, action.fromId, action.toId);
      return order === null ? state : { ...state, groupOrder: order };
    }
    case "reorderTab": {
      const order = move(orderedKeysFor(state, action.projectId), action.fromKey, action.toKey);
      return order === null ? state : { ...state, tabOrder: { ...state.tabOrder, [action.projectId]: order } };
    }
    case "syncWorkspaceDoc":
      return syncWorkspaceDoc(state, action.docId, action.path, action.title, action.docType);
    case "closeWorkspaceDoc":
      return closeWorkspaceDoc(state, action.docId);
    case "closeWorkspaceGroup":
      return closeWorkspaceGroup(state);
    case "reorderWorkspaceTab": {
      const order = move(workspaceOrder(state), action.fromId, action.toId);
      return order === null ? state : { ...state, workspaceTabOrder: order };
    }
    case "pruneDocs":
      return action.ids.reduce(pruneDoc, state);
    case "moveDocs":
      return action.ids.reduce((next, docId) => moveDoc(next, docId, action.to), state);
    case "reconcileScopes":
      return reconcileScopes(state, action.checked, action.scopes);
    case "openSplit":
      return openSplit(state, action.projectId, action.leftKey, action.rightKey, action.focus);
    case "closeSplit":
      return state.split[action.projectId] ? { ...state, split: omit(state.split, action.projectId) } : state;
    case "setSplitRatio": {
      const ratio = clampSplitRatio(action.ratio);
      return updateSplit(state, action.projectId, (split) => (split.ratio === ratio ? null : { ...split, ratio }));
    }
    case "focusSplit":
      return updateSplit(state, action.projectId, (split) => (split.focus === action.focus ? null : { ...split, focus: action.focus }));
    case "setSplitPane":
      return setSplitPane(state, action.projectId, action.side, action.key, action.focus);
    case "swapSplit":
      return updateSplit(state, action.projectId, (split) => ({
        ...split,
        leftKey: split.rightKey,
        rightKey: split.leftKey,
        focus: split.focus === "left" ? "right" : "left",
      }));
    case "seedWorkspaceDoc":
      return seedWorkspaceDoc(state, action.docId, action.title, action.docType);
  }
}
