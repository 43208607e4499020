// Which skeleton a page shows while its code loads, from the address and the page's
// remembered view mode.
import {
  CALLSHEET_CARDS_SKELETON,
  CALLSHEET_TABLE_SKELETON,
  CONTACTS_TABLE_SKELETON,
  DOCUMENTS_GRID_SKELETON,
  DOCUMENTS_LIST_SKELETON,
  DOCUMENTS_TABLE_SKELETON,
  GEAR_GRID_SKELETON,
  GEAR_PACKAGES_TABLE_SKELETON,
  GEAR_TABLE_SKELETON,
  PEOPLE_GRID_SKELETON,
  PEOPLE_LIST_SKELETON,
  PEOPLE_TABLE_SKELETON,
  PROJECTS_GRID_SKELETON,
  SHOTLIST_SKELETON,
} from "./presets";
import type { CardGridSkeletonProps } from "./CardGridSkeleton";
import type { ListRowSkeletonProps } from "./ListRowSkeleton";
import type { TableViewSkeletonProps } from "./TableViewSkeleton";

export type FallbackSkeleton =
  | { kind: "overview" }
  | { kind: "table"; props: TableViewSkeletonProps }
  | { kind: "list"; props: ListRowSkeletonProps }
  | { kind: "card-grid"; props: CardGridSkeletonProps }
  | { kind: "board" }
  | { kind: "kanban" }
  | { kind: "neutral" };

export interface FallbackChoice {
  skeleton: FallbackSkeleton;
  /** Space above and below the skeleton, or no wrapper at all. */
  wrapper: { top: number; bottom: number; scrollsSideways?: boolean } | null;
}

const NEUTRAL: FallbackSkeleton = { kind: "neutral" };
const standard = (skeleton: FallbackSkeleton, top = 8): FallbackChoice => ({ skeleton, wrapper: { top, bottom: 56 } });

function projectPageChoice(page: string, projectId: string, readMode: (scope: string) => string | null): FallbackChoice {
  switch (page) {
    case "shotlist":
      return { skeleton: { kind: "table", props: SHOTLIST_SKELETON }, wrapper: { top: 16, bottom: 56, scrollsSideways: true } };
    case "people": {
      const mode = readMode(`people:${projectId}`);
      if (mode === "cards") return standard({ kind: "card-grid", props: PEOPLE_GRID_SKELETON });
      if (mode === "list") return standard({ kind: "list", props: PEOPLE_LIST_SKELETON });
      return standard({ kind: "table", props: PEOPLE_TABLE_SKELETON });
    }
    case "schedule":
      return { skeleton: { kind: "board" }, wrapper: null };
    case "gear": {
      const mode = readMode(`gear:${projectId}`);
      if (mode === null || mode === "table") return standard({ kind: "table", props: GEAR_TABLE_SKELETON });
      return standard({ kind: "card-grid", props: GEAR_GRID_SKELETON });
    }
    case "callsheets": {
      const mode = readMode(`callsheets:${projectId}`);
      if (mode === "table") return standard({ kind: "list", props: CALLSHEET_TABLE_SKELETON }, 16);
      if (mode === "kanban") return standard({ kind: "kanban" }, 16);
      return standard({ kind: "card-grid", props: CALLSHEET_CARDS_SKELETON }, 16);
    }
    case "documents":
    case "diagrams": {
      const mode = readMode(`diagrams:${projectId}`);
      if (mode === "table") return standard({ kind: "table", props: DOCUMENTS_TABLE_SKELETON });
      if (mode === "rows") return standard({ kind: "list", props: DOCUMENTS_LIST_SKELETON });
      return standard({ kind: "card-grid", props: DOCUMENTS_GRID_SKELETON });
    }
    default:
      return standard(NEUTRAL);
  }
}

/** `readMode` gives the stored view mode of a scope, or null (also when storage fails). */
export function chooseFallback(pathname: string, readMode: (scope: string) => string | null): FallbackChoice {
  const path = pathname.replace(/^\/+|\/+$/g, "");
  const parts = path === "" ? [] : path.split("/");
  const [first, projectId, page, ...deeper] = parts;
  if (first === "project" && projectId !== undefined) {
    if (page === undefined) return { skeleton: { kind: "overview" }, wrapper: { top: 8, bottom: 56 } };
    if (deeper.length === 0) return projectPageChoice(page, projectId, readMode);
    return standard(NEUTRAL);
  }
  if (parts.length === 0) return standard({ kind: "card-grid", props: PROJECTS_GRID_SKELETON });
  if (first === "utilities") {
    if (path === "utilities/contacts") return standard({ kind: "list", props: CONTACTS_TABLE_SKELETON });
    if (path === "utilities/gear-packages") return standard({ kind: "list", props: GEAR_PACKAGES_TABLE_SKELETON });
    return standard({ kind: "list", props: {} });
  }
  return standard(NEUTRAL);
}
