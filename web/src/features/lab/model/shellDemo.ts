// The shell demo's fixed content: its project scope and the mock pages' rows.
import type { PinnedItem } from "@/components/primitives/layouts/ShellScope";

export const PROJECT_ID_KEY = "lab.shell.projectId";
export const FALLBACK_PROJECT_ID = "lab-demo-project";

/** The scope's project: the typed id trimmed, else the demo's own. */
export function demoProjectId(typed: string): string {
  return typed.trim() || FALLBACK_PROJECT_ID;
}

export const DEMO_PINNED: readonly PinnedItem[] = [
  { id: "p1", type: "document", label: "Treatment v3", href: "/lab/shell" },
  { id: "p2", type: "canvas", label: "Mood board", href: "/lab/shell" },
];

export interface ViewModeItem {
  value: string;
  label: string;
  icon: string;
}

export const SCHEDULE_VIEWS: readonly ViewModeItem[] = [
  { value: "board", label: "Board", icon: "layout-grid" },
  { value: "list", label: "List", icon: "list" },
  { value: "calendar", label: "Calendar", icon: "calendar" },
  { value: "timeline", label: "Gantt", icon: "rows-3" },
];

export const SHOTLIST_VIEWS: readonly ViewModeItem[] = [
  { value: "table", label: "Table", icon: "table-2" },
  { value: "rows", label: "Rows", icon: "list" },
  { value: "cards", label: "Cards", icon: "layout-grid" },
  { value: "board", label: "Board", icon: "columns-3" },
];

export const GEAR_VIEWS: readonly ViewModeItem[] = [
  { value: "table", label: "Table", icon: "table-2" },
  { value: "cards", label: "Cards", icon: "layout-grid" },
  { value: "list", label: "List", icon: "list" },
];

export const CALLSHEET_VIEWS: readonly ViewModeItem[] = [
  { value: "cards", label: "Cards", icon: "layout-grid" },
  { value: "table", label: "Table", icon: "table-2" },
  { value: "kanban", label: "Kanban", icon: "columns-3" },
];

export const SHOT_COLUMNS: ReadonlyArray<readonly [key: string, label: string]> = [
  ["shot", "Shot ID"],
  ["status", "Status"],
  ["description", "Description"],
  ["type", "Type"],
  ["angle", "Angle"],
  ["move", "Move"],
  ["cast", "Cast"],
  ["duration", "Duration"],
  ["camera", "Camera"],
  ["lens", "Lens"],
  ["frame_rate", "Frame Rate"],
  ["aspect_ratio", "Aspect Ratio"],
  ["sound", "Sound"],
  ["vfx", "VFX"],
  ["notes", "Notes"],
  ["image", "Image"],
  ["actions", "Actions"],
];

export const SHOT_FILTERS: ReadonlyArray<readonly [label: string, options: readonly string[]]> = [
  ["Cast", ["Ada Yin", "Sam Okafor", "Mei Reyes"]],
  ["Lens", ["18mm", "35mm", "50mm", "85mm"]],
  ["Status", ["Completed", "Incomplete"]],
  ["Time of Day", ["Day", "Night", "Dusk", "Dawn"]],
  ["Setting", ["INT", "EXT"]],
];

export const SHOT_ID_STYLES: ReadonlyArray<readonly [value: string, label: string, example: string]> = [
  ["usa", "USA", "1A, 1B, 2A"],
  ["eu", "Europe", "1.1, 1.2, 2.1"],
  ["uk", "UK", "1, 2, 3"],
];

/** How many of the filters are set to something other than "All". */
export function activeFilterCount(filters: Readonly<Record<string, string>>): number {
  return Object.values(filters).filter((value) => value !== "All").length;
}

/** Choosing the chosen entry again goes back to "all". */
export function chooseAgainClears(current: string | null, chosen: string): string | null {
  return current === chosen ? null : chosen;
}

export const GEAR_SORTS: ReadonlyArray<readonly [value: string, label: string]> = [
  ["category", "Department"],
  ["name", "Name"],
  ["urgency", "Priority"],
  ["pickup_date", "Pickup Date"],
  ["created_at", "Created"],
];

export const GEAR_OWNERS: readonly string[] = ["Ada Yin", "Rental House", "Sam Okafor"];

/** The gear departments of the department filter (the gear page's own list is not part of this build). */
export const GEAR_DEPARTMENTS: readonly string[] = [
  "Camera",
  "Lenses",
  "Grip",
  "Electric",
  "Lighting",
  "Sound",
  "Art",
  "Wardrobe",
  "Vehicles",
  "Other",
];
