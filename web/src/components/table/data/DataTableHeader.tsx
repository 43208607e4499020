// The header row of a data table: the select-all box, and one heading per column that sorts
// the rows when clicked (Shift adds a further sort key).
import type { Header, Table } from "@tanstack/react-table";
import type { KeyboardEvent } from "react";

import { Checkbox } from "../../primitives/Checkbox";
import { Icon } from "../../icons/Icon";
import { ColumnHeaderCell } from "../unified/ColumnHeaderCell";
import { UnifiedTableCell } from "../unified/UnifiedTableCell";
import { UnifiedTableHeader } from "../unified/UnifiedTable";
import type { CheckState } from "./rowSelection";
import { DRAG_COLUMN_KEY, SELECT_COLUMN_KEY, type TableColumn } from "./tableColumns";

export const SELECT_ALL_LABEL = "Select all rows";

export interface ColumnHandlers {
  onColumnWidthChange?: (key: string, width: number) => void;
  onHideColumn?: (key: string) => void;
  onResetColumnWidth?: (key: string) => void;
  onAddColumn?: () => void;
  onDeleteColumn?: (key: string) => void;
}

interface DataTableHeaderProps<T> extends ColumnHandlers {
  table: Table<T>;
  columns: readonly TableColumn<T>[];
  draggable: boolean;
  height: number;
  selectAll?: { state: CheckState; onToggle: () => void };
}

const ARIA_SORT = { asc: "ascending", desc: "descending" } as const;

export function DataTableHeader<T>({
  table,
  columns,
  draggable,
  height,
  selectAll,
  onColumnWidthChange,
  ...menu
}: DataTableHeaderProps<T>) {
  const headers = new Map(table.getFlatHeaders().map((header) => [header.column.id, header]));
  return (
    <UnifiedTableHeader className="sticky top-0 z-20 bg-[hsl(var(--card))]" style={{ height }}>
      {draggable && <UnifiedTableCell colKey={DRAG_COLUMN_KEY} role="columnheader" className="p-0" />}
      {selectAll && (
        <UnifiedTableCell colKey={SELECT_COLUMN_KEY} role="columnheader" className="justify-center p-0">
          <Checkbox checked={selectAll.state} aria-label={SELECT_ALL_LABEL} onCheckedChange={selectAll.onToggle} />
        </UnifiedTableCell>
      )}
      {columns.map((column) => (
        <SortableHeading
          key={column.key}
          column={column}
          header={headers.get(column.key)}
          onColumnWidthChange={onColumnWidthChange}
          {...menu}
        />
      ))}
    </UnifiedTableHeader>
  );
}

function SortableHeading<T>({
  column,
  header,
  onColumnWidthChange,
  ...menu
}: { column: TableColumn<T>; header: Header<T, unknown> | undefined } & ColumnHandlers) {
  const sortable = header?.column.getCanSort() ?? false;
  const direction = header?.column.getIsSorted() ?? false;
  const toggle = sortable ? header?.column.getToggleSortingHandler() : undefined;
  const onKeyDown = (event: KeyboardEvent<HTMLDivElement>) => {
    if (!toggle || (event.key !== "Enter" && event.key !== " ")) return;
    event.preventDefault();
    toggle(event);
  };
  return (
    <ColumnHeaderCell
      colKey={column.key}
      width={typeof column.width === "number" ? column.width : undefined}
      minWidth={column.minWidth}
      onWidthChange={onColumnWidthChange}
      aria-sort={direction ? ARIA_SORT[direction] : sortable ? "none" : undefined}
      tabIndex={sortable ? 0 : undefined}
      onClick={toggle}
      onKeyDown={onKeyDown}
      className={sortable ? "cursor-pointer hover:text-[var(--text-pri)]" : undefined}
      adornment={direction ? <Icon name={direction === "asc" ? "arrow-up" : "arrow-down"} size="xs" className="ml-1" /> : null}
      {...menu}
    >
      {column.header}
    </ColumnHeaderCell>
  );
}
