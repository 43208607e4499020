// Tab keys and the project paths they stand for. A tab is a project page (its route segment), a
// project document ("doc:<id>") or, only inside a split, a workspace document ("wsdoc:<id>").
import { FEATURES, PROJECT_PAGE_ENTRIES } from "../../features";

export interface TabPage {
  segment: string;
  navId: string;
  label: string;
}

/** The pages that open as tabs, in the tab strip's order: the features' project pages that declare a tab. */
export const TAB_PAGES: readonly TabPage[] = PROJECT_PAGE_ENTRIES.flatMap((page) =>
  page.tab ? [{ segment: page.tab.segment, navId: page.navId, label: page.tab.label }] : [],
);

export const KEEP_ALIVE_SEGMENTS: ReadonlySet<string> = new Set(FEATURES.flatMap((feature) => feature.keepAliveSegments ?? []));

const DOC_PREFIX = "doc:";
const WORKSPACE_DOC_PREFIX = "wsdoc:";

export function tabPageOf(key: string): TabPage | undefined {
  return TAB_PAGES.find((page) => page.segment === key);
}

export function isTabPage(key: string): boolean {
  return tabPageOf(key) !== undefined;
}

/** A key's place in the fixed page order; keys that are not tab pages rank last. */
export function pageRank(key: string): number {
  const index = TAB_PAGES.findIndex((page) => page.segment === key);
  return index < 0 ? 999 : index;
}

export function docTabKey(docId: string): string {
  return DOC_PREFIX + docId;
}

export function docIdFromKey(key: string): string | null {
  return key.startsWith(DOC_PREFIX) ? key.slice(DOC_PREFIX.length) : null;
}

export function workspaceDocKey(docId: string): string {
  return WORKSPACE_DOC_PREFIX + docId;
}

export function workspaceDocIdFromKey(key: string): string | null {
  return key.startsWith(WORKSPACE_DOC_PREFIX) ? key.slice(WORKSPACE_DOC_PREFIX.length) : null;
}

function documentOfKey(key: string): string | null {
  return docIdFromKey(key) ?? workspaceDocIdFromKey(key);
}

/** Equal keys, or a project and a workspace key of one document: one tab for every split rule. */
export function sameTabKey(a: string, b: string): boolean {
  if (a === b) return true;
  const docA = documentOfKey(a);
  return docA !== null && docA === documentOfKey(b);
}

/**
 * Places a page key among the page keys by the fixed order, passing over document keys: before the
 * first later page, else right after the last page (first of all when there is none), so that
 * documents stay behind the pages.
 */
export function insertPageKey(keys: readonly string[], key: string): string[] {
  if (keys.includes(key)) return [...keys];
  const rank = pageRank(key);
  const isPage = (other: string) => docIdFromKey(other) === null;
  let at = keys.findIndex((other) => isPage(other) && pageRank(other) > rank);
  if (at < 0) {
    const lastPage = keys.findLastIndex(isPage);
    at = lastPage + 1;
  }
  return [...keys.slice(0, at), key, ...keys.slice(at)];
}

// A path segment is any run of characters other than "/", "?" and "#".
const PROJECT_PATH = /^\/project\/([^/?#]+)(?:\/([^/?#]+))?/;
const PROJECT_DOC_PATH = /^\/project\/([^/?#]+)\/(?:documents|diagrams)\/([^/?#]+)/;
const WORKSPACE_DOC_PATH = /^\/document\/([^/?#]+)/;
const PROJECT_ROOT_PATH = /^\/project\/[^/?#]+(?:[?#/]|$)/;

export function pageSegmentOf(path: string): string {
  return PROJECT_PATH.exec(path)?.[2] ?? "overview";
}

export function parseProjectPath(path: string): { projectId: string; segment: string } | null {
  const match = PROJECT_PATH.exec(path);
  if (!match?.[1]) return null;
  return { projectId: match[1], segment: match[2] ?? "overview" };
}

export function parseProjectDocPath(path: string): { projectId: string; docId: string } | null {
  const match = PROJECT_DOC_PATH.exec(path);
  return match?.[1] && match[2] ? { projectId: match[1], docId: match[2] } : null;
}

export function parseWorkspaceDocPath(path: string): { docId: string } | null {
  const match = WORKSPACE_DOC_PATH.exec(path);
  return match?.[1] ? { docId: match[1] } : null;
}

/** The project root and the project pages that the keep-alive host keeps mounted; a project document is a tab of its own. */
export function isKeepAlivePath(path: string): boolean {
  if (!PROJECT_ROOT_PATH.test(path) || PROJECT_DOC_PATH.test(path)) return false;
  const segment = PROJECT_PATH.exec(path)?.[2];
  return segment === undefined || KEEP_ALIVE_SEGMENTS.has(segment);
}

export function projectPagePath(projectId: string, segment: string): string {
  return segment === "overview" ? `/project/${projectId}` : `/project/${projectId}/${segment}`;
}

export function projectDocPath(projectId: string, docId: string): string {
  return `/project/${projectId}/documents/${docId}`;
}

export function workspaceDocPath(docId: string): string {
  return `/document/${docId}`;
}

/** The tab a split pane shows for a path: a project document, or a tab page kept alive. */
export function paneKeyOfPath(path: string): string | null {
  const doc = parseProjectDocPath(path);
  if (doc) return docTabKey(doc.docId);
  if (!isKeepAlivePath(path)) return null;
  const segment = pageSegmentOf(path);
  return isTabPage(segment) ? segment : null;
}
