// A list row on a grid template (leading cell, primary cell, further cells) and its sticky
// column header. Rows and header are table rows, so the list that holds them has role table.
import type { CSSProperties, ReactNode } from "react";

import { cn } from "@/lib/util/cn";
import { ColumnResizeHandle } from "../../table/resize/ColumnResizeHandle";

export interface ListRowProps {
  template: string;
  leading?: ReactNode;
  primary?: ReactNode;
  cells?: ReactNode[];
  selected?: boolean;
  className?: string;
  style?: CSSProperties;
}

function ListRowRoot({ template, leading, primary, cells = [], selected = false, className, style }: ListRowProps) {
  return (
    <div
      role="row"
      aria-selected={selected || undefined}
      data-selected={selected ? "true" : undefined}
      className={cn(
        "grid cursor-default items-center border-b border-border/30 px-4 transition-colors hover:bg-muted/30",
        selected && "bg-primary/5 hover:bg-primary/5",
        className,
      )}
      style={{ gridTemplateColumns: template, height: "var(--density-row-height, 36px)", ...style }}
    >
      <div role="cell" className="flex min-w-0 items-center gap-2">
        {leading}
      </div>
      <div role="cell" className="text-body min-w-0 truncate pr-4">
        {primary}
      </div>
      {cells.map((cell, index) => (
        <div
          key={index}
          role="cell"
          className="text-body min-w-0 truncate pr-3 text-muted-foreground"
          title={typeof cell === "string" && cell !== "" ? cell : undefined}
        >
          {cell}
        </div>
      ))}
    </div>
  );
}

export interface ListRowColumn {
  key: string;
  label: ReactNode;
}

export interface ListRowHeaderProps {
  template: string;
  columns: ListRowColumn[];
  /** Stored widths by column key; with `onColumnWidthChange` each column gets a resize handle. */
  columnWidths?: Record<string, number>;
  onColumnWidthChange?: (key: string, width: number) => void;
  railLabel?: ReactNode;
  primaryLabel?: ReactNode;
  trailing?: ReactNode;
  sticky?: boolean;
  className?: string;
  style?: CSSProperties;
}

function ListRowHeader({
  template,
  columns,
  columnWidths,
  onColumnWidthChange,
  railLabel,
  primaryLabel,
  trailing,
  sticky = true,
  className,
  style,
}: ListRowHeaderProps) {
  return (
    <div
      role="row"
      className={cn(
        "text-overline grid h-8 items-center border-b bg-card px-4 font-medium uppercase text-muted-foreground",
        sticky && "sticky top-0 z-20",
        className,
      )}
      style={{ gridTemplateColumns: template, ...style }}
    >
      <div role="columnheader" className="min-w-0 truncate">
        {railLabel}
      </div>
      <div role="columnheader" className="min-w-0 truncate">
        {primaryLabel}
      </div>
      {columns.map((column) => (
        <div key={column.key} role="columnheader" className="relative min-w-0 truncate pr-3">
          {column.label}
          {columnWidths && onColumnWidthChange && (
            <ColumnResizeHandle colKey={column.key} width={columnWidths[column.key]} onWidthChange={onColumnWidthChange} />
          )}
        </div>
      ))}
      {trailing !== undefined && <div role="columnheader">{trailing}</div>}
    </div>
  );
}

/** A list row with its header as a member: `<ListRow.Header … />`. */
export const ListRow = Object.assign(ListRowRoot, { Header: ListRowHeader });
