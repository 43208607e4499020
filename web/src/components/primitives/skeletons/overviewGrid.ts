// The project overview's widget grid, shared by its skeleton and the real widgets.
import { useSyncExternalStore } from "react";

export const OVERVIEW_ROW_UNIT_PX = 88;
export const OVERVIEW_GRID_GAP = 8;

/** Column and row spans of the skeleton tiles, in order, repeating: phone first, then from 640 wide. */
export const OVERVIEW_TILE_SPANS = [
  { className: "col-span-1 row-span-2 sm:col-span-2" },
  { className: "col-span-1 row-span-2 sm:col-span-2" },
  { className: "col-span-1 row-span-2 sm:col-span-2" },
  { className: "col-span-1 row-span-4 sm:col-span-4" },
] as const;

export function overviewColumnsAt(width: number): number {
  if (width >= 1024) return 8;
  if (width >= 640) return 4;
  return 1;
}

function subscribe(onChange: () => void): () => void {
  window.addEventListener("resize", onChange);
  return () => window.removeEventListener("resize", onChange);
}

const currentColumns = () => overviewColumnsAt(window.innerWidth);

/** The columns of the window's current width and the row unit. */
export function useOverviewGrid(): { columns: number; rowUnit: number } {
  const columns = useSyncExternalStore(subscribe, currentColumns, () => 1);
  return { columns, rowUnit: OVERVIEW_ROW_UNIT_PX };
}
