// The list's three views, remembered per user and project.
export const CALLSHEET_VIEW_MODES = ["cards", "table", "kanban"] as const;
export type CallsheetViewMode = (typeof CALLSHEET_VIEW_MODES)[number];

export const callsheetViewScope = (projectId: string | null | undefined) => `callsheets:${projectId || "global"}`;

/** A stored mode as one of the views; anything else shows the cards. */
export const callsheetViewMode = (stored: string | null | undefined): CallsheetViewMode =>
  CALLSHEET_VIEW_MODES.find((mode) => mode === stored) ?? "cards";
