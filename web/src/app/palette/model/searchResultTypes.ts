// The kinds of record the project search finds: group label, display order, rank weight, the
// permission key that decides access, the scope that keeps the kind, the page flag that hides
// it, and whether users who only view its page lose it.
import type { PaletteScope } from "@/components/frame/featureManifest";

export type { PaletteScope };

export interface SearchResultType {
  label: string;
  order: number;
  weight: number;
  page: string;
  scope: Exclude<PaletteScope, "all">;
  flagPage: string | null;
  viewRestricted: boolean;
  icon: string;
}

function kind(
  label: string,
  order: number,
  weight: number,
  page: string,
  scope: SearchResultType["scope"],
  icon: string,
  extra: Partial<SearchResultType> = {},
): SearchResultType {
  return { label, order, weight, page, scope, icon, flagPage: null, viewRestricted: false, ...extra };
}

const restricted = { viewRestricted: true };

export const SEARCH_RESULT_TYPES = {
  shot: kind("Shot", 1, 0, "shotlist", "shotlist", "camera"),
  scene: kind("Scene", 2, 0, "shotlist", "shotlist", "clapperboard"),
  shotlist_version: kind("Shot list version", 3, 7, "shotlist", "shotlist", "history", restricted),
  script: kind("Script", 4, 1, "script", "script", "pen-line"),
  script_scene: kind("Script scene", 5, 1, "script", "script", "pen-line"),
  script_snapshot: kind("Script version", 6, 6, "script", "script", "history", restricted),
  script_note: kind("Script notes", 7, 6, "script", "script", "sticky-note"),
  equipment: kind("Gear", 8, 2, "gear", "gear", "package"),
  gear_requirement: kind("Gear requirement", 9, 5, "gear", "gear", "package"),
  cast: kind("Cast", 10, 2, "people", "people", "user"),
  crew: kind("Crew", 11, 2, "people", "people", "users"),
  contact: kind("Contact", 12, 4, "overview", "overview", "contact"),
  callsheet: kind("Callsheets", 13, 2, "callsheet", "callsheet", "calendar-days"),
  callsheet_share: kind("Callsheet share", 14, 8, "callsheet", "callsheet", "link", restricted),
  shotlist_share: kind("Shot list share", 15, 8, "shotlist", "shotlist", "link", restricted),
  gear_share: kind("Gear share", 16, 8, "gear", "gear", "link", restricted),
  script_share: kind("Script share", 17, 8, "script", "script", "link", restricted),
  document: kind("Document", 18, 3, "docs", "docs", "file-text"),
  document_folder: kind("Folder", 19, 3, "docs", "docs", "folder"),
  layout_block: kind("Overview block", 20, 5, "overview", "overview", "layout-dashboard", restricted),
  camera_report: kind("Camera report", 21, 3, "overview", "production", "camera", { flagPage: "camera-reports" }),
  shoot_day: kind("Shoot day", 22, 3, "overview", "production", "calendar", { flagPage: "set-view" }),
  live_feed: kind("Live feed", 23, 6, "overview", "production", "radio", { flagPage: "set-view" }),
  task: kind("Task", 24, 4, "overview", "overview", "check-square"),
  cost_line: kind("Cost line", 25, 5, "finance", "finance", "wallet-minimal", { flagPage: "finance" }),
  budget_item: kind("Budget line", 26, 5, "finance", "finance", "wallet-minimal", { flagPage: "finance" }),
  finance_department: kind("Finance dept", 27, 5, "finance", "finance", "wallet-minimal", { flagPage: "finance" }),
  person_rate: kind("Person rate", 28, 5, "finance", "finance", "wallet-minimal", { flagPage: "finance" }),
} as const satisfies Record<string, SearchResultType>;

export type SearchResultTypeId = keyof typeof SEARCH_RESULT_TYPES;

const UNKNOWN_TYPE: SearchResultType = kind("Result", 99, 4, "overview", "overview", "search");

export function resultTypeOf(type: string): SearchResultType {
  return Object.hasOwn(SEARCH_RESULT_TYPES, type) ? SEARCH_RESULT_TYPES[type as SearchResultTypeId] : UNKNOWN_TYPE;
}

export interface SearchResultItem {
  id: string;
  type: SearchResultTypeId;
  title: string;
  context: string;
  filterText: string;
  route: string;
}
