// What a table tells its rows and cells, what a row tells its cells, and what a sortable row
// tells its drag handle.
import type { useSortable } from "@dnd-kit/sortable";
import { createContext, useContext } from "react";

import type { TableLayout } from "./gridTemplate";

export interface UnifiedTableContextValue extends TableLayout {
  isCompact: boolean;
  frozenHoverMask: boolean;
  reportHeaderMinWidth: (key: string, width: number) => void;
}

export const UnifiedTableContext = createContext<UnifiedTableContextValue | null>(null);

export function useUnifiedTable(): UnifiedTableContextValue {
  const value = useContext(UnifiedTableContext);
  if (!value) throw new Error("useUnifiedTable must be used within UnifiedTable");
  return value;
}

export interface RowState {
  selected: boolean;
  dragging: boolean;
  hovered: boolean;
}

export const RowContext = createContext<RowState>({ selected: false, dragging: false, hovered: false });

export interface RowDragContextValue {
  listeners: ReturnType<typeof useSortable>["listeners"];
  attributes: ReturnType<typeof useSortable>["attributes"];
  isDragging: boolean;
}

export const RowDragContext = createContext<RowDragContextValue | null>(null);

/** The sticky placement of a frozen column's cells, or nothing for a scrolling column. */
export function frozenPlacement(table: UnifiedTableContextValue, colKey: string): { left: number } | { right: 0 } | null {
  const left = table.frozenOffsets[colKey];
  if (left !== undefined) return { left };
  return table.frozenRightKeys.includes(colKey) ? { right: 0 } : null;
}
