// Skeleton settings per list page, so each page's placeholder has the page's own shape.
import type { CardGridSkeletonProps } from "./CardGridSkeleton";
import type { ListRowSkeletonProps } from "./ListRowSkeleton";
import type { TableViewSkeletonProps } from "./TableViewSkeleton";

const repeat = (track: string, times: number) => Array.from({ length: times }, () => track).join(" ");

// Two or more framed sections of a grouped table.
const FRAMED_SECTION = "scene-container rounded-2xl border border-border/40 shadow-sm";
const FOUR_UP_GRID = "grid-cols-2 sm:grid-cols-3 lg:grid-cols-4 xl:grid-cols-5";

export const SHOTLIST_SKELETON: TableViewSkeletonProps = {
  template: `40px 32px 72px 120px 60px ${repeat("120px", 9)} 40px`,
  rails: 2,
  trailingRail: true,
  scroll: true,
  headerHeight: 43,
  rowHeight: 57,
  rows: 3,
  sections: 2,
  sectionListClassName: "flex flex-col gap-5",
  sectionClassName: FRAMED_SECTION,
  groupHeaderClassName: "bg-secondary rounded-t-2xl",
};

export const GEAR_TABLE_SKELETON: TableViewSkeletonProps = {
  template: `80px ${repeat("minmax(80px, 120fr)", 10)} 80px`,
  rails: 1,
  trailingRail: true,
  headerHeight: 43,
  rowHeight: 46,
  rows: 4,
  sections: 2,
  sectionListClassName: "flex flex-col gap-4",
  sectionClassName: FRAMED_SECTION,
  groupHeaderClassName: "bg-muted rounded-t-2xl",
};

export const PEOPLE_TABLE_SKELETON: TableViewSkeletonProps = {
  template: `80px ${repeat("minmax(80px, 120fr)", 6)} 130px`,
  rails: 1,
  trailingRail: true,
  headerHeight: 43,
  rowHeight: 46,
  rows: 10,
};

export const DOCUMENTS_TABLE_SKELETON: TableViewSkeletonProps = {
  template: `80px minmax(320px, 320fr) minmax(140px, 140fr) ${repeat("minmax(160px, 160fr)", 3)} 80px`,
  rails: 1,
  trailingRail: true,
  headerHeight: 43,
  rowHeight: 44,
  rows: 8,
};

export const CALLSHEET_TABLE_SKELETON: ListRowSkeletonProps = {
  template: "minmax(150px, 1.4fr) 110px 150px 110px minmax(130px, 1fr) 80px",
  leadingDot: false,
  sticky: false,
  frameClassName: "rounded-2xl border overflow-x-auto",
  minWidth: 720,
  rows: 6,
};

export const PEOPLE_LIST_SKELETON: ListRowSkeletonProps = {
  template: "56px 2fr 2fr 96px 64px minmax(180px, 220px) 40px",
  gapClassName: "gap-3",
  frameClassName: "rounded-2xl border border-border/40 overflow-hidden bg-card",
  rows: 10,
};

export const DOCUMENTS_LIST_SKELETON: ListRowSkeletonProps = {
  template: "24px 2fr 1fr 40px",
  gapClassName: "gap-3",
  header: false,
  leadingDot: false,
  rows: 10,
};

export const CONTACTS_TABLE_SKELETON: ListRowSkeletonProps = {
  template: "40px minmax(180px, 1.4fr) minmax(120px, 1fr) 90px minmax(180px, 1.2fr) minmax(120px, 0.9fr) 76px",
  leadingDot: false,
  frameClassName: "rounded-lg border",
  headerClassName: "rounded-t-lg",
  headerHeight: 40,
  rowHeight: 44,
  rows: 8,
};

export const GEAR_PACKAGES_TABLE_SKELETON: ListRowSkeletonProps = {
  template: "40px minmax(200px, 1.6fr) 90px minmax(96px, 0.9fr) minmax(96px, 1.1fr) 76px",
  leadingDot: false,
  sticky: false,
  frameClassName: "rounded-xl border overflow-hidden",
  headerHeight: 40,
  rowHeight: 44,
  rows: 6,
};

export const GEAR_GRID_SKELETON: CardGridSkeletonProps = {
  variant: "plain",
  bandHeader: true,
  count: 10,
  gridClassName: `${FOUR_UP_GRID} gap-4 items-start`,
};

export const CALLSHEET_CARDS_SKELETON: CardGridSkeletonProps = {
  variant: "card",
  badge: true,
  footer: true,
  count: 6,
  gridClassName: "grid-cols-1 sm:grid-cols-2 lg:grid-cols-3 gap-3",
};

export const PEOPLE_GRID_SKELETON: CardGridSkeletonProps = {
  variant: "avatar",
  count: 10,
  gridClassName: `${FOUR_UP_GRID} gap-4`,
};

export const DOCUMENTS_GRID_SKELETON: CardGridSkeletonProps = {
  variant: "document",
  ratio: "16/10",
  count: 10,
  gridClassName: `${FOUR_UP_GRID} gap-3`,
};

export const PROJECTS_GRID_SKELETON: CardGridSkeletonProps = {
  variant: "thumb",
  ratio: "4/3",
  badge: true,
  minColumnWidth: 220,
  gap: 16,
  count: 8,
};

export const PROJECTS_TILES_SKELETON: CardGridSkeletonProps = {
  variant: "tile",
  ratio: "16/9",
  count: 6,
  gridClassName: "grid-cols-2 xl:grid-cols-3 gap-5",
};
