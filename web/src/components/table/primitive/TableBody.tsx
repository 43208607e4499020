// The table's rows: the skeleton while loading, the empty state, every row, or only the rows in
// view inside a block as tall as all of them.
import { flexRender, type Row } from "@tanstack/react-table";
import { useVirtualizer } from "@tanstack/react-virtual";
import { useState, type CSSProperties, type MouseEvent, type ReactNode } from "react";

import { cn } from "@/lib/util/cn";
import type { TableDensity } from "../unified/tableDensity";
import type { Virtualization } from "./virtualization";

export const EMPTY_TABLE_TEXT = "No results.";
const SKELETON_ROWS = 6;
const EMPTY_ROW_HEIGHT = 160;

interface RowHandlers<T> {
  onRowClick?: (row: T, event: MouseEvent<HTMLDivElement>) => void;
  onRowDoubleClick?: (row: T, event: MouseEvent<HTMLDivElement>) => void;
  rowClassName?: string | ((row: T) => string);
}

function TableRow<T>({
  row,
  metrics,
  width,
  style,
  onRowClick,
  onRowDoubleClick,
  rowClassName,
}: RowHandlers<T> & { row: Row<T>; metrics: TableDensity; width: number; style?: CSSProperties }) {
  const [hover, setHover] = useState(false);
  const selected = row.getIsSelected();
  const record = row.original;
  return (
    <div
      role="row"
      aria-selected={selected || undefined}
      data-row-selected={selected ? "" : undefined}
      data-row-id={row.id}
      className={cn(typeof rowClassName === "function" ? rowClassName(record) : rowClassName)}
      onMouseEnter={() => setHover(true)}
      onMouseLeave={() => setHover(false)}
      onClick={onRowClick ? (event) => onRowClick(record, event) : undefined}
      onDoubleClick={onRowDoubleClick ? (event) => onRowDoubleClick(record, event) : undefined}
      style={{
        display: "flex",
        width,
        height: metrics.rowHeight,
        borderBottom: "1px solid var(--border-sub)",
        background: selected
          ? "color-mix(in srgb, var(--accent) 8%, transparent)"
          : hover
            ? "color-mix(in srgb, var(--text-pri) 4%, transparent)"
            : "transparent",
        transition: "background 80ms linear",
        cursor: onRowClick ? "pointer" : undefined,
        ...style,
      }}
    >
      {row.getVisibleCells().map((cell) => (
        <div
          key={cell.id}
          role="cell"
          style={{
            width: cell.column.getSize(),
            flexShrink: 0,
            overflow: "hidden",
            display: "flex",
            alignItems: "stretch",
            height: "100%",
          }}
        >
          <div style={{ flex: 1, minWidth: 0 }}>{flexRender(cell.column.columnDef.cell, cell.getContext())}</div>
        </div>
      ))}
    </div>
  );
}

function Skeleton({ metrics }: { metrics: TableDensity }) {
  return (
    <div data-testid="table-skeleton">
      {Array.from({ length: SKELETON_ROWS }, (_, index) => (
        <div
          key={index}
          role="row"
          style={{
            height: metrics.rowHeight,
            borderBottom: "1px solid var(--border-sub)",
            padding: `0 ${metrics.cellPaddingX}px`,
            display: "flex",
            alignItems: "center",
          }}
        >
          <div
            style={{
              height: 12,
              width: "60%",
              borderRadius: "var(--radius-sm)",
              background: "color-mix(in srgb, var(--text-pri) 6%, transparent)",
            }}
          />
        </div>
      ))}
    </div>
  );
}

function VirtualRows<T>({
  rows,
  metrics,
  width,
  virtualization,
  scroller,
  ...handlers
}: RowHandlers<T> & {
  rows: Row<T>[];
  metrics: TableDensity;
  width: number;
  virtualization: Virtualization;
  scroller: HTMLDivElement | null;
}) {
  const virtualizer = useVirtualizer({
    count: rows.length,
    getScrollElement: () => scroller,
    estimateSize: () => virtualization.estimateSize,
    overscan: virtualization.overscan,
  });
  return (
    <div style={{ position: "relative", height: virtualizer.getTotalSize(), width }}>
      {virtualizer.getVirtualItems().map((item) => {
        const row = rows[item.index];
        return row ? (
          <TableRow
            key={row.id}
            row={row}
            metrics={metrics}
            width={width}
            style={{ position: "absolute", top: 0, left: 0, transform: `translateY(${item.start}px)` }}
            {...handlers}
          />
        ) : null;
      })}
    </div>
  );
}

export function TableBody<T>({
  rows,
  metrics,
  width,
  loading,
  loadingState,
  emptyState,
  virtualization,
  scroller,
  ...handlers
}: RowHandlers<T> & {
  rows: Row<T>[];
  metrics: TableDensity;
  width: number;
  loading: boolean;
  loadingState?: ReactNode;
  emptyState?: ReactNode;
  virtualization: Virtualization;
  scroller: HTMLDivElement | null;
}) {
  let body: ReactNode;
  if (loading) {
    body = loadingState ?? <Skeleton metrics={metrics} />;
  } else if (rows.length === 0) {
    body = (
      <div
        role="row"
        style={{
          height: EMPTY_ROW_HEIGHT,
          display: "flex",
          alignItems: "center",
          justifyContent: "center",
          color: "var(--text-ter)",
          fontSize: metrics.fontSize,
          letterSpacing: metrics.letterSpacing,
        }}
      >
        {emptyState ?? EMPTY_TABLE_TEXT}
      </div>
    );
  } else if (virtualization.on) {
    body = <VirtualRows rows={rows} metrics={metrics} width={width} virtualization={virtualization} scroller={scroller} {...handlers} />;
  } else {
    body = rows.map((row) => <TableRow key={row.id} row={row} metrics={metrics} width={width} {...handlers} />);
  }
  return <div role="rowgroup">{body}</div>;
}
