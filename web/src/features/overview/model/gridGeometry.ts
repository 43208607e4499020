// Where a block sits on the overview grid: columns and rows it spans, its height before it is
// drawn, and the size of its floating copy while dragged.
import { OVERVIEW_GRID_GAP, OVERVIEW_ROW_UNIT_PX } from "@/components/primitives/skeletons/overviewGrid";
import { slotsOfBlock } from "@/features/widgets/model/sizes";
import type { LayoutBlock } from "./layoutBlock";

export function cellSpan(block: LayoutBlock, columns: number): { cols: number; rows: number } {
  const { slotW, slotH } = slotsOfBlock(block);
  return { cols: Math.min(slotW, Math.max(1, columns)), rows: Math.max(1, slotH) };
}

export function cellHeight(rows: number): number {
  return rows * OVERVIEW_ROW_UNIT_PX + (rows - 1) * OVERVIEW_GRID_GAP;
}

export function dragOverlaySize(block: LayoutBlock, columns: number, containerWidth: number): { width: number; height: number } {
  const cols = Math.max(1, columns);
  const column = (containerWidth - (cols - 1) * OVERVIEW_GRID_GAP) / cols;
  const { cols: w, rows: h } = cellSpan(block, cols);
  return { width: w * column + (w - 1) * OVERVIEW_GRID_GAP, height: cellHeight(h) };
}
