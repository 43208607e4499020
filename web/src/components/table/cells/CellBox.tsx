// The box every cell draws in: the row height and side padding of the table density in scope.
import type { CSSProperties, ReactNode } from "react";

import { cn } from "@/lib/util/cn";
import { useTableDensity, type TableDensity } from "../unified/tableDensity";

export type CellAlign = "left" | "center" | "right";

export interface CellStyleProps {
  className?: string;
  style?: CSSProperties;
}

const JUSTIFY: Record<CellAlign, string> = { left: "justify-start", center: "justify-center", right: "justify-end" };

export function CellBox({
  align,
  className,
  style,
  paddingX,
  children,
}: CellStyleProps & { align: CellAlign; paddingX?: number; children: ReactNode }) {
  const density = useTableDensity();
  return (
    <div
      className={cn("flex min-w-0 items-center", JUSTIFY[align], className)}
      style={{ height: density.rowHeight, paddingInline: paddingX ?? density.cellPaddingX, ...style }}
    >
      {children}
    </div>
  );
}

export function densityText(density: TableDensity): CSSProperties {
  return { fontSize: density.fontSize, letterSpacing: density.letterSpacing };
}
