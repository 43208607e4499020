// What splitting one tab would do: the pane key it would show, its label, the project whose split
// it joins, its partner on the other side, or why it cannot be split now.
import { defaultSplitPartner, lastTabOf, type DesktopTabsState, type SplitSide } from "../model/state";
import { docIdFromKey, sameTabKey, tabPageOf, workspaceDocKey } from "../model/tabKeys";
import { NO_SPLIT_PARTNER, OPEN_A_PROJECT_FOR_DOCUMENT, OPEN_THIS_PROJECT_TO_SPLIT } from "./splitTexts";

export type TabGroupRef = { kind: "project"; projectId: string } | { kind: "workspace" };

export interface TabSplitInfo {
  paneKey: string;
  label: string;
  /** The project whose split the tab would join: always the active one. */
  projectId: string | null;
  refusal: string | null;
  splitOpen: boolean;
  ratio: number;
  /** The tab for the other side when the split is (re)made from this tab. */
  partner: string | null;
}

function labelOf(state: DesktopTabsState, group: TabGroupRef, key: string): string {
  if (group.kind === "workspace") return state.workspaceDocs[key]?.title || "Document";
  const docId = docIdFromKey(key);
  if (docId !== null) return state.docs[group.projectId]?.[docId]?.title || "Document";
  return tabPageOf(key)?.label ?? key;
}

export function tabSplitInfo(state: DesktopTabsState, group: TabGroupRef, key: string, activeProjectId: string | null): TabSplitInfo {
  const paneKey = group.kind === "workspace" ? workspaceDocKey(key) : key;
  const label = labelOf(state, group, key);
  const split = activeProjectId !== null ? state.split[activeProjectId] : undefined;
  const base = { paneKey, label, projectId: activeProjectId, splitOpen: split !== undefined, ratio: split?.ratio ?? 0.5 };

  // A project's tab only ever splits inside its own project, and only while that project is open.
  if (group.kind === "project" && group.projectId !== activeProjectId)
    return { ...base, refusal: OPEN_THIS_PROJECT_TO_SPLIT, partner: null };
  if (activeProjectId === null) return { ...base, refusal: OPEN_A_PROJECT_FOR_DOCUMENT, partner: null };

  const last = lastTabOf(state, activeProjectId);
  const partner = sameTabKey(last, paneKey) ? defaultSplitPartner(state, activeProjectId) : last;
  const usable = partner !== null && !sameTabKey(partner, paneKey) ? partner : null;
  return { ...base, refusal: usable === null && !split ? NO_SPLIT_PARTNER : null, partner: usable };
}

/** The partner for showing the tab on one side of an open split: what the other side shows, or a swap. */
export function splitPartnerFor(state: DesktopTabsState, info: TabSplitInfo, side: SplitSide): string | null {
  const split = info.projectId !== null ? state.split[info.projectId] : undefined;
  if (!split) return info.partner;
  const other = side === "left" ? split.rightKey : split.leftKey;
  const own = side === "left" ? split.leftKey : split.rightKey;
  return sameTabKey(other, info.paneKey) ? own : other;
}
