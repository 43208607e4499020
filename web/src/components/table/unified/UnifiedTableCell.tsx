// Table cells. Frozen cells stick to their edge and are opaque, tinted like their row, so that
// content scrolled sideways passes under them.
import { useContext, type CSSProperties, type HTMLAttributes, type ReactNode } from "react";

import { cn } from "@/lib/util/cn";
import { frozenPlacement, RowContext, useUnifiedTable } from "./tableContext";

export interface UnifiedTableCellProps extends HTMLAttributes<HTMLDivElement> {
  colKey: string;
  children?: ReactNode;
}

const CARD = "hsl(var(--card))";

function frozenFill(selected: boolean, dragging: boolean, hovered: boolean): string {
  if (dragging) return CARD;
  if (selected) return `color-mix(in srgb, ${CARD}, hsl(var(--primary)) 5%)`;
  if (hovered) return `color-mix(in srgb, ${CARD}, hsl(var(--muted)) 30%)`;
  return CARD;
}

export function UnifiedTableCellBase({
  colKey,
  hovered,
  className,
  style,
  children,
  ...rest
}: UnifiedTableCellProps & { hovered: boolean }) {
  const table = useUnifiedTable();
  const row = useContext(RowContext);
  const placement = frozenPlacement(table, colKey);
  const frozenStyle: CSSProperties | undefined = placement
    ? { position: "sticky", ...placement, zIndex: 11, background: frozenFill(row.selected, row.dragging, hovered) }
    : undefined;
  return (
    <div
      role="cell"
      data-col-key={colKey}
      className={cn(
        "flex min-w-0 shrink items-center overflow-hidden px-3 transition-[background-color,color] duration-200",
        table.isCompact ? "py-1.5" : "py-3",
        className,
      )}
      style={{ ...frozenStyle, ...style }}
      {...rest}
    >
      {children}
    </div>
  );
}

export function UnifiedTableCellWithHover(props: UnifiedTableCellProps) {
  const { hovered } = useContext(RowContext);
  return <UnifiedTableCellBase hovered={hovered} {...props} />;
}

export function UnifiedTableCellWithoutHover(props: UnifiedTableCellProps) {
  return <UnifiedTableCellBase hovered={false} {...props} />;
}

export function UnifiedTableCell(props: UnifiedTableCellProps) {
  const { frozenHoverMask } = useUnifiedTable();
  return frozenHoverMask ? <UnifiedTableCellWithHover {...props} /> : <UnifiedTableCellWithoutHover {...props} />;
}
