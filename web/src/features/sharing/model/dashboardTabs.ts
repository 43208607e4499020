// The share dashboard's tabs: the activity log is offered to the project's admins only.

export type DashboardTab = "links" | "pdf" | "documents" | "activity";

export const DASHBOARD_TAB_LABELS: Readonly<Record<DashboardTab, string>> = {
  links: "Share links",
  pdf: "PDF exports",
  documents: "Document shares",
  activity: "Activity",
};

export function dashboardTabs(isAdmin: boolean): DashboardTab[] {
  return isAdmin ? ["links", "pdf", "documents", "activity"] : ["links", "pdf", "documents"];
}

/** The asked-for tab when offered, else the first: a non-admin never lands on the activity. */
export function shownDashboardTab(requested: DashboardTab, isAdmin: boolean): DashboardTab {
  return dashboardTabs(isAdmin).includes(requested) ? requested : "links";
}
