// Which skeleton a page shows while its code loads, from the address and the page's
// remembered view mode.
import { CONTACTS_TABLE_SKELETON, GEAR_PACKAGES_TABLE_SKELETON, PROJECTS_GRID_SKELETON } from "./presets";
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
/** The usual placement of a skeleton: 8 px (or `top`) above it, 56 px below. */
export const standardFallback = (skeleton: FallbackSkeleton, top = 8): FallbackChoice => ({ skeleton, wrapper: { top, bottom: 56 } });

export type ReadViewMode = (scope: string) => string | null;

/** A project page's skeleton, by its project and the view modes the user remembers. */
export type ProjectPageSkeleton = (projectId: string, readMode: ReadViewMode) => FallbackChoice;
export type ProjectPageSkeletons = Readonly<Record<string, ProjectPageSkeleton>>;

/**
 * `readMode` gives the stored view mode of a scope, or null (also when storage fails); a project
 * page's skeleton comes from `projectPages` by its route segment, else the neutral one.
 */
export function chooseFallback(pathname: string, readMode: ReadViewMode, projectPages: ProjectPageSkeletons = {}): FallbackChoice {
  const path = pathname.replace(/^\/+|\/+$/g, "");
  const parts = path === "" ? [] : path.split("/");
  const [first, projectId, page, ...deeper] = parts;
  if (first === "project" && projectId !== undefined) {
    if (page === undefined) return { skeleton: { kind: "overview" }, wrapper: { top: 8, bottom: 56 } };
    if (deeper.length === 0) {
      const choose = Object.hasOwn(projectPages, page) ? projectPages[page] : undefined;
      return choose ? choose(projectId, readMode) : standardFallback(NEUTRAL);
    }
    return standardFallback(NEUTRAL);
  }
  if (parts.length === 0) return standardFallback({ kind: "card-grid", props: PROJECTS_GRID_SKELETON });
  if (first === "utilities") {
    if (path === "utilities/contacts") return standardFallback({ kind: "list", props: CONTACTS_TABLE_SKELETON });
    if (path === "utilities/gear-packages") return standardFallback({ kind: "list", props: GEAR_PACKAGES_TABLE_SKELETON });
    return standardFallback({ kind: "list", props: {} });
  }
  return standardFallback(NEUTRAL);
}
