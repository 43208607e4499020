// The hub's three views, remembered per project.
export type HubViewMode = "cards" | "rows" | "table";

export const hubViewScopeKey = (projectId: string | null | undefined) => `diagrams:${projectId || "global"}`;

export function hubViewMode(stored: string | null | undefined): HubViewMode {
  if (stored === "table") return "table";
  return stored === "rows" || stored === "list" ? "rows" : "cards";
}
