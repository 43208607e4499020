// The shot list's three views and the view remembered for a project.

export type ShotlistView = "table" | "rows" | "cards";

export const SHOTLIST_VIEWS: readonly { value: ShotlistView; label: string; icon: string }[] = [
  { value: "table", label: "Table", icon: "table" },
  { value: "rows", label: "Rows", icon: "rows-3" },
  { value: "cards", label: "Cards", icon: "layout-grid" },
];

export const shotlistViewScope = (projectId: string) => `shotlist:${projectId}`;

/** A stored view as one of the three: the older "card" is the cards view, anything else the table. */
export function normaliseShotlistView(value: string | null | undefined): ShotlistView {
  if (value === "card" || value === "cards") return "cards";
  return value === "rows" ? "rows" : "table";
}
