// The console's sections in display order; the path is the segment under /_cx-panel/.
export const ADMIN_BASE_PATH = "/_cx-panel";

export type AdminTabGroup = "primary" | "ops";

export interface AdminTab {
  id: string;
  label: string;
  icon: string;
  group: AdminTabGroup;
}

export const ADMIN_TABS: readonly AdminTab[] = [
  { id: "overview", label: "Overview", icon: "layout-dashboard", group: "primary" },
  { id: "analytics", label: "Analytics", icon: "chart-line", group: "primary" },
  { id: "users", label: "Users", icon: "users", group: "primary" },
  { id: "emails", label: "Emails", icon: "mail", group: "primary" },
  { id: "ai-usage", label: "AI Usage", icon: "sparkles", group: "primary" },
  { id: "announcements", label: "Announcements", icon: "megaphone", group: "ops" },
  { id: "gear-catalog", label: "Gear Catalog", icon: "database", group: "ops" },
  { id: "short-links", label: "Short Links", icon: "link", group: "ops" },
];

export const ADMIN_GROUP_HEADINGS: Record<AdminTabGroup, string> = { primary: "Insights", ops: "Operations" };

export const DIAGRAM_LAB_LINK = { label: "Diagram Lab", icon: "beaker", href: "/lab/diagram" } as const;

/** The console address of a section, with an optional query. */
export function adminPath(tabId: string, query?: Record<string, string>): string {
  const search = query ? `?${new URLSearchParams(query).toString()}` : "";
  return `${ADMIN_BASE_PATH}/${tabId}${search}`;
}
