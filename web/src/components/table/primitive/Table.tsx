// The design system's flat-list data table on the headless table toolkit: sorting, row selection,
// filtering, column sizing, order and visibility, the densities the cells share, a sticky header,
// a loading skeleton, an empty state and rows virtualised above a row count.
import {
  getCoreRowModel,
  getFilteredRowModel,
  getSortedRowModel,
  useReactTable,
  type ColumnDef,
  type ColumnOrderState,
  type ColumnSizingState,
  type OnChangeFn,
  type Row,
  type RowSelectionState,
  type SortingState,
  type TableOptions,
  type TableState,
  type VisibilityState,
} from "@tanstack/react-table";
import { useMemo, useState, type CSSProperties, type MouseEvent, type ReactNode } from "react";

import { cn } from "@/lib/util/cn";
import { TABLE_DENSITY, TableDensityProvider, type TableDensityName } from "../unified/tableDensity";
import { selectionColumn } from "./selectionColumn";
import { TableBody } from "./TableBody";
import { TableHead } from "./TableHead";
import { virtualizationOf, type Virtualize } from "./virtualization";

export interface TableProps<T> {
  data: T[];
  columns: ColumnDef<T, any>[]; // eslint-disable-line @typescript-eslint/no-explicit-any -- the toolkit's column lists mix value types
  getRowId?: (row: T, index: number) => string;
  enableRowSelection?: boolean | ((row: Row<T>) => boolean);
  rowSelection?: RowSelectionState;
  onRowSelectionChange?: OnChangeFn<RowSelectionState>;
  enableSorting?: boolean;
  enableMultiSort?: boolean;
  sorting?: SortingState;
  onSortingChange?: OnChangeFn<SortingState>;
  globalFilter?: string;
  onGlobalFilterChange?: OnChangeFn<string>;
  enableColumnFilters?: boolean;
  enableColumnResizing?: boolean;
  columnSizing?: ColumnSizingState;
  onColumnSizingChange?: OnChangeFn<ColumnSizingState>;
  columnOrder?: ColumnOrderState;
  onColumnOrderChange?: OnChangeFn<ColumnOrderState>;
  columnVisibility?: VisibilityState;
  onColumnVisibilityChange?: OnChangeFn<VisibilityState>;
  density?: TableDensityName;
  virtualize?: Virtualize;
  onRowClick?: (row: T, event: MouseEvent<HTMLDivElement>) => void;
  onRowDoubleClick?: (row: T, event: MouseEvent<HTMLDivElement>) => void;
  emptyState?: ReactNode;
  loading?: boolean;
  loadingState?: ReactNode;
  stickyHeader?: boolean;
  className?: string;
  containerClassName?: string;
  rowClassName?: string | ((row: T) => string);
  style?: CSSProperties;
}

// Each controlled state reaches the toolkit only when the caller gives it.
function controlledState<T>(props: TableProps<T>): Partial<TableState> {
  const state: Partial<TableState> = {};
  if (props.rowSelection !== undefined) state.rowSelection = props.rowSelection;
  if (props.sorting !== undefined) state.sorting = props.sorting;
  if (props.globalFilter !== undefined) state.globalFilter = props.globalFilter;
  if (props.columnSizing !== undefined) state.columnSizing = props.columnSizing;
  if (props.columnOrder !== undefined) state.columnOrder = props.columnOrder;
  if (props.columnVisibility !== undefined) state.columnVisibility = props.columnVisibility;
  return state;
}

export function Table<T>(props: TableProps<T>) {
  const {
    data,
    columns,
    getRowId,
    enableRowSelection,
    enableSorting = true,
    enableMultiSort = false,
    enableColumnFilters = false,
    enableColumnResizing = false,
    density = "comfortable",
    virtualize,
    onRowClick,
    onRowDoubleClick,
    emptyState,
    loading = false,
    loadingState,
    stickyHeader = true,
    className,
    containerClassName,
    rowClassName,
    style,
  } = props;
  const metrics = TABLE_DENSITY[density];
  const selectable = enableRowSelection !== undefined && enableRowSelection !== false;
  const allColumns = useMemo(() => (selectable ? [selectionColumn<T>(), ...columns] : columns), [selectable, columns]);
  const filtered = props.globalFilter !== undefined || enableColumnFilters;

  const options: TableOptions<T> = {
    data,
    columns: allColumns,
    getRowId,
    getCoreRowModel: getCoreRowModel(),
    getSortedRowModel: enableSorting ? getSortedRowModel() : undefined,
    getFilteredRowModel: filtered ? getFilteredRowModel() : undefined,
    enableRowSelection: selectable ? enableRowSelection : false,
    enableSorting,
    enableMultiSort,
    enableColumnFilters,
    enableColumnResizing,
    columnResizeMode: "onChange",
    state: controlledState(props),
  };
  if (props.onRowSelectionChange) options.onRowSelectionChange = props.onRowSelectionChange;
  if (props.onSortingChange) options.onSortingChange = props.onSortingChange;
  if (props.onGlobalFilterChange) options.onGlobalFilterChange = props.onGlobalFilterChange;
  if (props.onColumnSizingChange) options.onColumnSizingChange = props.onColumnSizingChange;
  if (props.onColumnOrderChange) options.onColumnOrderChange = props.onColumnOrderChange;
  if (props.onColumnVisibilityChange) options.onColumnVisibilityChange = props.onColumnVisibilityChange;
  const table = useReactTable(options);

  const rows = table.getRowModel().rows;
  // Held in state, not a ref: the rows' virtual list needs the element once it exists, and a
  // child's effects run before its parent's ref is attached.
  const [scroller, setScroller] = useState<HTMLDivElement | null>(null);
  const virtualization = virtualizationOf(virtualize, rows.length, metrics.rowHeight);
  const width = table.getTotalSize();

  return (
    <TableDensityProvider value={density}>
      <div
        ref={setScroller}
        role="table"
        className={cn("h-full min-h-0 overflow-auto", containerClassName)}
        style={{ background: "var(--bg-surface)", borderRadius: "var(--radius-sm)", border: "1px solid var(--border-sub)", ...style }}
      >
        <div className={className} style={{ minWidth: width }}>
          <TableHead table={table} metrics={metrics} sticky={stickyHeader} width={width} />
          <TableBody
            rows={rows}
            metrics={metrics}
            width={width}
            loading={loading}
            loadingState={loadingState}
            emptyState={emptyState}
            virtualization={virtualization}
            scroller={scroller}
            onRowClick={onRowClick}
            onRowDoubleClick={onRowDoubleClick}
            rowClassName={rowClassName}
          />
        </div>
      </div>
    </TableDensityProvider>
  );
}
