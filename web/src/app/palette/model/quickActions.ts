// The palette's "Open <page>" actions for the project's visible pages.
import { pageAccess, type PagePermissions } from "@/lib/access/pagePermissions";
import { projectPageHref, type ProjectPage } from "@/components/frame/projectPages";

export interface QuickAction {
  id: string;
  label: string;
  icon: string;
  permKey: string;
  scope: string | null;
  route: string;
}

const QUICK_ACTION_ORDER = [
  "open-script",
  "open-docs",
  "open-shotlist",
  "open-overview",
  "open-schedule",
  "open-callsheet",
  "open-people",
  "open-gear",
];

function orderOf(id: string): number {
  const index = QUICK_ACTION_ORDER.indexOf(id);
  return index === -1 ? QUICK_ACTION_ORDER.length : index;
}

export function quickActionsFor(
  projectId: string,
  visiblePages: readonly ProjectPage[],
  permissions: PagePermissions | null,
): QuickAction[] {
  const actions: QuickAction[] = visiblePages.map((page) => ({
    id: `open-${page.id}`,
    label: `Open ${page.label}`,
    icon: page.icon,
    permKey: page.permKey,
    scope: page.searchScope,
    route: projectPageHref(projectId, page),
  }));
  actions.push({
    id: "open-callsheet-dashboard",
    label: "Open Callsheet dashboard",
    icon: "calendar-days",
    permKey: "callsheet",
    scope: "callsheet",
    route: `/project/${projectId}/callsheets/dashboard`,
  });
  return actions
    .filter((action) => !permissions || pageAccess(permissions, action.permKey) !== "none")
    .map((action, index) => ({ action, index }))
    .sort((a, b) => orderOf(a.action.id) - orderOf(b.action.id) || a.index - b.index)
    .map((entry) => entry.action);
}

/** Page actions whose name (without "Open ") contains the query, within the scope. */
export function matchingQuickActions(actions: readonly QuickAction[], query: string, scope: string): QuickAction[] {
  const q = query.toLowerCase();
  return actions.filter(
    (action) =>
      action.label
        .replace(/^Open /, "")
        .toLowerCase()
        .includes(q) &&
      (scope === "all" || action.scope === scope),
  );
}
