// Which tabs the share popover offers for the current page, and which one it shows.
import { offersExport } from "@/features/hub/model/exportActions";
import type { ShareActions } from "../shareActions";

export type ShareTab = "collaborators" | "export" | "links";

export const SHARE_TAB_ORDER: readonly ShareTab[] = ["collaborators", "export", "links"];

export const SHARE_TAB_LABELS: Readonly<Record<ShareTab, string>> = {
  collaborators: "Collaborators",
  export: "Export",
  links: "Share Links",
};

/** The tabs in popover order: collaborators need an open project, the others the page's actions. */
export function availableShareTabs(actions: ShareActions, hasProject: boolean): ShareTab[] {
  const offered: Record<ShareTab, boolean> = {
    collaborators: hasProject,
    export: offersExport(actions),
    links: Boolean(actions.renderCustomSharePanel || actions.documentShareConfig || actions.getShareLinkUrl),
  };
  return SHARE_TAB_ORDER.filter((tab) => offered[tab]);
}

/** The requested tab when offered, else the first offered one; null when nothing is. */
export function shownShareTab(requested: ShareTab, available: readonly ShareTab[]): ShareTab | null {
  return available.includes(requested) ? requested : (available[0] ?? null);
}
