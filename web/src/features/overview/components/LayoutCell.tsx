// One block's place on the grid. In customise mode the cell is a drag handle; it never shifts
// while another cell is dragged, only the target is ringed.
import { useSortable } from "@dnd-kit/sortable";
import { memo, type CSSProperties, type ReactNode } from "react";

import { cn } from "@/lib/util/cn";
import { cellHeight } from "../model/gridGeometry";

export interface LayoutCellProps {
  id: string;
  cols: number;
  rows: number;
  isEditMode: boolean;
  children: ReactNode;
}

export const LayoutCell = memo(function LayoutCell({ id, cols, rows, isEditMode, children }: LayoutCellProps) {
  const { setNodeRef, attributes, listeners, isDragging, isOver, active } = useSortable({ id, disabled: !isEditMode });
  const style = {
    gridColumn: `span ${cols} / span ${cols}`,
    gridRow: `span ${rows} / span ${rows}`,
    borderRadius: 20,
    contentVisibility: "auto",
    containIntrinsicSize: `auto ${cellHeight(rows)}px`,
    opacity: isDragging ? 0.4 : 1,
    cursor: isEditMode ? (isDragging ? "grabbing" : "grab") : "default",
    "--widget-elevation": "none",
  } as CSSProperties;
  return (
    <div
      ref={setNodeRef}
      data-cell-id={id}
      className={cn("relative min-w-0 shadow-md", isOver && active && active.id !== id && "ring-2 ring-primary")}
      style={style}
      {...(isEditMode ? { ...attributes, ...listeners } : {})}
    >
      {children}
    </div>
  );
});
