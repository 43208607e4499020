// The production data table: CSS grid rows that all repeat one template computed from the column
// definitions. Pages own data, order, widths and persistence; the table owns layout.
import { forwardRef, useCallback, useMemo, useState, type CSSProperties, type HTMLAttributes, type ReactNode } from "react";

import { cn } from "@/lib/util/cn";
import { computeTableLayout, type LayoutMode, type UnifiedColumn } from "./gridTemplate";
import { useCompactDensity } from "./useCompactDensity";
import { UnifiedTableContext, useUnifiedTable, type UnifiedTableContextValue } from "./tableContext";

export interface UnifiedTableProps extends HTMLAttributes<HTMLDivElement> {
  columns: readonly UnifiedColumn[];
  layoutMode?: LayoutMode;
  /** Frozen cells follow their row's hover fill. */
  frozenHoverMask?: boolean;
  containerClassName?: string;
  children?: ReactNode;
}

export const UnifiedTable = forwardRef<HTMLDivElement, UnifiedTableProps>(function UnifiedTable(
  { columns, layoutMode = "fit", frozenHoverMask = false, className, containerClassName, role = "table", children, ...rest },
  ref,
) {
  const compactDensity = useCompactDensity();
  const [headerMinWidths, setHeaderMinWidths] = useState<Record<string, number>>({});
  const reportHeaderMinWidth = useCallback((key: string, width: number) => {
    setHeaderMinWidths((current) => (current[key] === width ? current : { ...current, [key]: width }));
  }, []);
  const layout = useMemo(() => computeTableLayout(columns, headerMinWidths, layoutMode), [columns, headerMinWidths, layoutMode]);
  const context = useMemo<UnifiedTableContextValue>(
    () => ({ ...layout, isCompact: compactDensity, frozenHoverMask, reportHeaderMinWidth }),
    [layout, compactDensity, frozenHoverMask, reportHeaderMinWidth],
  );
  return (
    <UnifiedTableContext.Provider value={context}>
      <div ref={ref} role={role} className={cn("relative isolate overflow-x-auto", className)} {...rest}>
        <div className={cn("w-full min-w-min bg-[hsl(var(--card))] text-left", containerClassName)}>{children}</div>
      </div>
    </UnifiedTableContext.Provider>
  );
});

export interface UnifiedTableHeaderProps {
  className?: string;
  style?: CSSProperties;
  children?: ReactNode;
}

export function UnifiedTableHeader({ className, style, children }: UnifiedTableHeaderProps) {
  const { gridTemplateColumns } = useUnifiedTable();
  return (
    <div role="row" className={cn("grid border-b border-[hsl(var(--ui-border)/0.3)]", className)} style={{ gridTemplateColumns, ...style }}>
      {children}
    </div>
  );
}

export function UnifiedTableBody({ className, style, children }: UnifiedTableHeaderProps) {
  return (
    <div role="rowgroup" className={className} style={style}>
      {children}
    </div>
  );
}
