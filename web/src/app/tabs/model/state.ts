// The desktop tabs state (stored as JSON under these field names) and the values derived from it.
import {
  docIdFromKey,
  docTabKey,
  insertPageKey,
  isTabPage,
  projectDocPath,
  projectPagePath,
  sameTabKey,
  TAB_PAGES,
  workspaceDocIdFromKey,
  workspaceDocPath,
} from "./tabKeys";

export const DOC_TYPES = ["whiteboard", "diagram", "beatboard", "file", "richdoc", "slides", "markup", "script"] as const;
export type DocType = (typeof DOC_TYPES)[number];

export interface DocTabMeta {
  path: string;
  title: string;
  docType: DocType | null;
}

export type SplitSide = "left" | "right";

export interface SplitState {
  ratio: number;
  leftKey: string;
  rightKey: string;
  focus: SplitSide;
}

export type LastActive = { projectId: string; segment: string } | { workspaceDocId: string };

export type DocHome = { kind: "workspace" } | { kind: "project"; projectId: string };

export interface DesktopTabsState {
  groups: Record<string, Record<string, string>>;
  docs: Record<string, Record<string, DocTabMeta>>;
  tabOrder: Record<string, string[]>;
  groupOrder: string[];
  lastSegment: Record<string, string>;
  workspaceDocs: Record<string, DocTabMeta>;
  workspaceTabOrder: string[];
  workspaceLast: string | null;
  split: Record<string, SplitState>;
  lastActive: LastActive | null;
}

export function initialDesktopTabs(): DesktopTabsState {
  return {
    groups: {},
    docs: {},
    tabOrder: {},
    groupOrder: [],
    lastSegment: {},
    workspaceDocs: {},
    workspaceTabOrder: [],
    workspaceLast: null,
    split: {},
    lastActive: null,
  };
}

export function isDocType(value: unknown): value is DocType {
  return typeof value === "string" && (DOC_TYPES as readonly string[]).includes(value);
}

export function sameLastActive(a: LastActive | null, b: LastActive | null): boolean {
  if (a === null || b === null) return a === b;
  if ("workspaceDocId" in a) return "workspaceDocId" in b && a.workspaceDocId === b.workspaceDocId;
  return "projectId" in b && a.projectId === b.projectId && a.segment === b.segment;
}

function isOpenKey(state: DesktopTabsState, projectId: string, key: string): boolean {
  const docId = docIdFromKey(key);
  if (docId !== null) return state.docs[projectId]?.[docId] !== undefined;
  return state.groups[projectId]?.[key] !== undefined && isTabPage(key);
}

export function orderedKeysFor(state: DesktopTabsState, projectId: string): string[] {
  let keys = (state.tabOrder[projectId] ?? []).filter((key) => isOpenKey(state, projectId, key));
  const pages = state.groups[projectId] ?? {};
  for (const { segment } of TAB_PAGES) {
    if (pages[segment] !== undefined) keys = insertPageKey(keys, segment);
  }
  for (const docId of Object.keys(state.docs[projectId] ?? {})) {
    const key = docTabKey(docId);
    if (!keys.includes(key)) keys.push(key);
  }
  return keys;
}

export function workspaceOrder(state: DesktopTabsState): string[] {
  const order = state.workspaceTabOrder.filter((id) => state.workspaceDocs[id] !== undefined);
  for (const id of Object.keys(state.workspaceDocs)) if (!order.includes(id)) order.push(id);
  return order;
}

export function hasEntries(state: DesktopTabsState, projectId: string): boolean {
  return Object.keys(state.groups[projectId] ?? {}).length > 0 || Object.keys(state.docs[projectId] ?? {}).length > 0;
}

/** Projects with entries: those of the page groups first, then those with documents only. */
export function projectsWithEntries(state: DesktopTabsState): string[] {
  const ids = Object.keys(state.groups).filter((id) => hasEntries(state, id));
  for (const id of Object.keys(state.docs)) if (!ids.includes(id) && hasEntries(state, id)) ids.push(id);
  return ids;
}

export function groupIds(state: DesktopTabsState): string[] {
  const ids = state.groupOrder.filter((id) => hasEntries(state, id));
  for (const id of projectsWithEntries(state)) if (!ids.includes(id)) ids.push(id);
  return ids;
}

/** The tab that takes a closed tab's place. */
export function neighbourAfterClose(list: readonly string[], key: string): string | null {
  const rest = list.filter((item) => item !== key);
  if (rest.length === 0) return null;
  const index = Math.max(0, list.indexOf(key));
  return rest[Math.min(index, rest.length - 1)] ?? null;
}

export function tabPath(state: DesktopTabsState, projectId: string, key: string): string | null {
  const docId = docIdFromKey(key);
  if (docId !== null) return state.docs[projectId]?.[docId]?.path ?? null;
  return state.groups[projectId]?.[key] ?? projectPagePath(projectId, key);
}

function nonBlank(path: string | undefined): string | null {
  return path !== undefined && path.trim() !== "" ? path : null;
}

export function splitPanePath(state: DesktopTabsState, projectId: string, key: string): string {
  const wsDocId = workspaceDocIdFromKey(key);
  if (wsDocId !== null) return nonBlank(state.workspaceDocs[wsDocId]?.path) ?? workspaceDocPath(wsDocId);
  const docId = docIdFromKey(key);
  if (docId !== null) return nonBlank(state.docs[projectId]?.[docId]?.path) ?? projectDocPath(projectId, docId);
  return nonBlank(state.groups[projectId]?.[key]) ?? projectPagePath(projectId, key);
}

export function lastTabOf(state: DesktopTabsState, projectId: string): string {
  return state.lastSegment[projectId] ?? "overview";
}

export function defaultSplitPartner(state: DesktopTabsState, projectId: string): string | null {
  const last = lastTabOf(state, projectId);
  const other = orderedKeysFor(state, projectId).find((key) => !sameTabKey(key, last));
  if (other !== undefined) return other;
  const fallback = last === "overview" ? "shotlist" : "overview";
  return sameTabKey(fallback, last) ? null : fallback;
}

export type PaneRetargetPlan = { kind: "noop" } | { kind: "focus"; side: SplitSide } | { kind: "retarget"; side: SplitSide };

export function otherSide(side: SplitSide): SplitSide {
  return side === "left" ? "right" : "left";
}

export function splitKeyOn(split: SplitState, side: SplitSide): string {
  return side === "left" ? split.leftKey : split.rightKey;
}

export function paneRetargetPlan(split: SplitState, key: string): PaneRetargetPlan {
  if (sameTabKey(key, splitKeyOn(split, split.focus))) return { kind: "noop" };
  const other = otherSide(split.focus);
  if (sameTabKey(key, splitKeyOn(split, other))) return { kind: "focus", side: other };
  return { kind: "retarget", side: split.focus };
}
