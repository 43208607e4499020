// The table's header rows: labels in upper case, sort toggles and indicators, resize grips.
import { flexRender, type Header, type Table } from "@tanstack/react-table";

import { letterSpacingFor } from "@/styles/typography";
import { Icon } from "../../icons/Icon";
import type { TableDensity } from "../unified/tableDensity";

function SortIndicator({ direction }: { direction: false | "asc" | "desc" }) {
  const name = direction === "asc" ? "chevron-up" : direction === "desc" ? "chevron-down" : "chevrons-up-down";
  return (
    <span aria-hidden style={{ display: "inline-flex", color: direction ? "var(--text-pri)" : "var(--text-ter)", width: 14, height: 14 }}>
      <Icon name={name} size="sm" />
    </span>
  );
}

function HeaderCell<T>({ header, metrics }: { header: Header<T, unknown>; metrics: TableDensity }) {
  const column = header.column;
  const sortable = column.getCanSort();
  const sorted = column.getIsSorted();
  const fontSize = Math.max(11, metrics.fontSize - 1);
  const resizing = column.getIsResizing();
  return (
    <div
      role="columnheader"
      aria-sort={sorted === "asc" ? "ascending" : sorted === "desc" ? "descending" : undefined}
      onClick={sortable ? column.getToggleSortingHandler() : undefined}
      style={{
        position: "relative",
        width: header.getSize(),
        flexShrink: 0,
        display: "flex",
        alignItems: "center",
        gap: 4,
        padding: `0 ${metrics.cellPaddingX}px`,
        fontSize,
        fontWeight: 500,
        color: "var(--text-sec)",
        textTransform: "uppercase",
        letterSpacing: letterSpacingFor(fontSize, true),
        whiteSpace: "nowrap",
        overflow: "hidden",
        userSelect: "none",
        cursor: sortable ? "pointer" : undefined,
      }}
    >
      <span className="truncate">{header.isPlaceholder ? null : flexRender(column.columnDef.header, header.getContext())}</span>
      {sortable ? <SortIndicator direction={sorted} /> : null}
      {column.getCanResize() ? (
        <div
          aria-hidden
          data-resizing={resizing || undefined}
          onMouseDown={header.getResizeHandler()}
          onTouchStart={header.getResizeHandler()}
          onClick={(event) => event.stopPropagation()}
          style={{
            position: "absolute",
            top: 0,
            right: 0,
            width: 6,
            height: "100%",
            cursor: "col-resize",
            touchAction: "none",
            background: resizing ? "var(--accent)" : "transparent",
            transition: "background 80ms linear",
          }}
        />
      ) : null}
    </div>
  );
}

export function TableHead<T>({
  table,
  metrics,
  sticky,
  width,
}: {
  table: Table<T>;
  metrics: TableDensity;
  sticky: boolean;
  width: number;
}) {
  return (
    <div role="rowgroup" style={{ position: sticky ? "sticky" : "relative", top: 0, zIndex: 2, background: "var(--bg-surface)" }}>
      {table.getHeaderGroups().map((group) => (
        <div
          key={group.id}
          role="row"
          style={{ display: "flex", width, height: metrics.rowHeight, borderBottom: "1px solid var(--border-sub)" }}
        >
          {group.headers.map((header) => (
            <HeaderCell key={header.id} header={header} metrics={metrics} />
          ))}
        </div>
      ))}
    </div>
  );
}
