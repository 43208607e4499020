// The tabs state per user in local storage. Reading sanitises field by field: whatever is
// malformed is dropped, never reported, so a damaged value costs only its own damaged parts.
import { readKey, writeKey } from "@/lib/auth/authStorage";
import { clampSplitRatio } from "./splitRatio";
import {
  initialDesktopTabs,
  isDocType,
  projectsWithEntries,
  type DesktopTabsState,
  type DocTabMeta,
  type LastActive,
  type SplitState,
} from "./state";
import { docIdFromKey, isTabPage, sameTabKey, workspaceDocIdFromKey } from "./tabKeys";

export function desktopTabsStorageKey(userId: string): string {
  return `reelmark-desktop-tabs-v1:${userId}`;
}

type Json = Record<string, unknown>;

function isObject(value: unknown): value is Json {
  return typeof value === "object" && value !== null && !Array.isArray(value);
}

function uniqueStrings(value: unknown): string[] {
  if (!Array.isArray(value)) return [];
  const seen: string[] = [];
  for (const item of value) if (typeof item === "string" && !seen.includes(item)) seen.push(item);
  return seen;
}

function readGroups(value: Json): Record<string, Record<string, string>> {
  const groups: Record<string, Record<string, string>> = {};
  for (const [projectId, pages] of Object.entries(value)) {
    if (!isObject(pages)) continue;
    const kept: Record<string, string> = {};
    for (const [segment, path] of Object.entries(pages)) if (typeof path === "string") kept[segment] = path;
    if (Object.keys(kept).length > 0) groups[projectId] = kept;
  }
  return groups;
}

function readDocMap(value: unknown): Record<string, DocTabMeta> {
  const docs: Record<string, DocTabMeta> = {};
  if (!isObject(value)) return docs;
  for (const [docId, entry] of Object.entries(value)) {
    if (!isObject(entry) || typeof entry.path !== "string") continue;
    docs[docId] = {
      path: entry.path,
      title: typeof entry.title === "string" ? entry.title : "",
      docType: isDocType(entry.docType) ? entry.docType : null,
    };
  }
  return docs;
}

function readDocs(value: unknown): Record<string, Record<string, DocTabMeta>> {
  const docs: Record<string, Record<string, DocTabMeta>> = {};
  if (!isObject(value)) return docs;
  for (const [projectId, entries] of Object.entries(value)) {
    const kept = readDocMap(entries);
    if (Object.keys(kept).length > 0) docs[projectId] = kept;
  }
  return docs;
}

function validSplitKey(state: DesktopTabsState, projectId: string, key: string): boolean {
  const wsDocId = workspaceDocIdFromKey(key);
  if (wsDocId !== null) return state.workspaceDocs[wsDocId] !== undefined;
  const docId = docIdFromKey(key);
  if (docId !== null) return state.docs[projectId]?.[docId] !== undefined;
  return state.groups[projectId]?.[key] !== undefined && isTabPage(key);
}

function readSplit(value: unknown, state: DesktopTabsState, projectId: string): SplitState | null {
  if (!isObject(value)) return null;
  const { leftKey, rightKey } = value;
  if (typeof leftKey !== "string" || typeof rightKey !== "string") return null;
  if (sameTabKey(leftKey, rightKey) || !validSplitKey(state, projectId, leftKey) || !validSplitKey(state, projectId, rightKey)) return null;
  return { leftKey, rightKey, focus: value.focus === "right" ? "right" : "left", ratio: clampSplitRatio(Number(value.ratio)) };
}

function readLastActive(value: unknown, state: DesktopTabsState): LastActive | null {
  if (!isObject(value)) return null;
  const { workspaceDocId, projectId, segment } = value;
  if (typeof workspaceDocId === "string" && state.workspaceDocs[workspaceDocId] !== undefined) return { workspaceDocId };
  if (typeof projectId === "string" && typeof segment === "string") return { projectId, segment };
  return null;
}

export function parseDesktopTabs(raw: string | null): DesktopTabsState {
  if (raw === null) return initialDesktopTabs();
  let parsed: unknown;
  try {
    parsed = JSON.parse(raw);
  } catch {
    return initialDesktopTabs();
  }
  if (!isObject(parsed) || !isObject(parsed.groups)) return initialDesktopTabs();

  const state = initialDesktopTabs();
  state.groups = readGroups(parsed.groups);
  state.docs = readDocs(parsed.docs);
  const withTabs = projectsWithEntries(state);

  if (isObject(parsed.tabOrder)) {
    for (const [projectId, keys] of Object.entries(parsed.tabOrder)) {
      if (!Array.isArray(keys)) continue;
      const kept = uniqueStrings(keys).filter((key) => {
        const docId = docIdFromKey(key);
        if (docId !== null) return state.docs[projectId]?.[docId] !== undefined;
        return state.groups[projectId]?.[key] !== undefined && isTabPage(key);
      });
      if (kept.length > 0) state.tabOrder[projectId] = kept;
    }
  }

  const order = uniqueStrings(parsed.groupOrder).filter((id) => withTabs.includes(id));
  state.groupOrder = [...order, ...withTabs.filter((id) => !order.includes(id))];

  if (isObject(parsed.lastSegment)) {
    for (const projectId of withTabs) {
      const key = parsed.lastSegment[projectId];
      if (typeof key !== "string") continue;
      const docId = docIdFromKey(key);
      if (docId !== null && state.docs[projectId]?.[docId] === undefined) continue;
      state.lastSegment[projectId] = key;
    }
  }

  state.workspaceDocs = readDocMap(parsed.workspaceDocs);
  state.workspaceTabOrder = uniqueStrings(parsed.workspaceTabOrder).filter((id) => state.workspaceDocs[id] !== undefined);
  const last = parsed.workspaceLast;
  state.workspaceLast = typeof last === "string" && state.workspaceDocs[last] !== undefined ? last : null;

  if (isObject(parsed.split)) {
    for (const projectId of withTabs) {
      const split = readSplit(parsed.split[projectId], state, projectId);
      if (split) state.split[projectId] = split;
    }
  }

  state.lastActive = readLastActive(parsed.lastActive, state);
  return state;
}

export function loadDesktopTabs(userId: string): DesktopTabsState {
  return parseDesktopTabs(readKey("local", desktopTabsStorageKey(userId)));
}

/** Best effort: a full or blocked storage leaves the model working in memory. */
export function saveDesktopTabs(userId: string, state: DesktopTabsState): void {
  writeKey("local", desktopTabsStorageKey(userId), JSON.stringify(state));
}
