// The list's three views, remembered per user and project.
export const CALLSHEET_VIEWS = [
  { mode: "cards", label: "Cards", icon: "layout-grid" },
  { mode: "table", label: "Table", icon: "table" },
  { mode: "kanban", label: "Kanban", icon: "square-kanban" },
] as const;
export type CallsheetViewMode = (typeof CALLSHEET_VIEWS)[number]["mode"];

export const callsheetViewScope = (projectId: string | null | undefined) => `callsheets:${projectId || "global"}`;

/** A stored mode as one of the views; anything else shows the cards. */
export const callsheetViewMode = (stored: string | null | undefined): CallsheetViewMode =>
  CALLSHEET_VIEWS.find((view) => view.mode === stored)?.mode ?? "cards";
