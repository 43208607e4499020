// A data table on the unified table: sorted by the table-model facility, rows virtualised, with
// selection, keyboard movement, inline editing, groups and, when unsorted, drag-ordered rows.
import { closestCenter, DndContext, KeyboardSensor, PointerSensor, useSensor, useSensors, type DragEndEvent } from "@dnd-kit/core";
import { SortableContext, sortableKeyboardCoordinates, verticalListSortingStrategy } from "@dnd-kit/sortable";
import { getCoreRowModel, getSortedRowModel, useReactTable, type ColumnDef, type SortingState } from "@tanstack/react-table";
import { defaultRangeExtractor, useVirtualizer, type Range } from "@tanstack/react-virtual";
import { useCallback, useEffect, useMemo, useRef, useState, type MouseEvent, type ReactNode } from "react";

import { UnifiedTable } from "../unified/UnifiedTable";
import type { LayoutMode, UnifiedColumn } from "../unified/gridTemplate";
import { TABLE_DENSITY, TableDensityProvider, type TableDensityName } from "../unified/tableDensity";
import { compareValues, type SortValue } from "./compareValues";
import { DataTableGroupRow } from "./DataTableGroupRow";
import { DataTableHeader, type ColumnHandlers } from "./DataTableHeader";
import { DataTableRow, type RowEdit } from "./DataTableRow";
import { RowMenu } from "./RowMenu";
import type { EditEnd } from "./InlineEditor";
import type { CellPosition } from "./gridNavigation";
import { checkStateOf, EMPTY_SELECTION, pruneSelection, selectRow, toggleAll, type RowSelection } from "./rowSelection";
import { DRAG_COLUMN_KEY, editTextOf, isEditable, SELECT_COLUMN_KEY, type TableColumn } from "./tableColumns";
import { tableItems, type TableGroup } from "./tableItems";
import { cellOfEvent, handleGridKey } from "./useGridKeyboard";

const GROUP_HEADER_HEIGHT = 48;
const HEADER_HEIGHT = 40;
const OVERSCAN_ROWS = 8;

export interface DataTableProps<T> extends ColumnHandlers {
  rows: readonly T[];
  getRowId: (row: T) => string;
  columns: readonly TableColumn<T>[];
  "aria-label": string;
  layoutMode?: LayoutMode;
  density?: TableDensityName;
  /** Height of the scrolling viewport in px. */
  height?: number;
  selectable?: boolean;
  onSelectionChange?: (selected: ReadonlySet<string>) => void;
  sorting?: SortingState;
  onSortingChange?: (sorting: SortingState) => void;
  /** The user kept an edit; the page parses and saves the text. */
  onCellEdit?: (rowId: string, colKey: string, text: string) => void;
  /** Enables drag-ordered rows while no sort is applied. */
  onReorder?: (movedId: string, overId: string) => void;
  groupBy?: (row: T) => TableGroup;
  /** Items of the row's right-click menu, filled by the page. */
  rowMenu?: (row: T) => ReactNode;
  className?: string;
}

const toSortable = (value: SortValue) => (value === null ? undefined : value);

export function DataTable<T>({
  rows,
  getRowId,
  columns,
  "aria-label": label,
  layoutMode = "fit",
  density = "comfortable",
  height = 480,
  selectable = false,
  onSelectionChange,
  sorting: sortingProp,
  onSortingChange,
  onCellEdit,
  onReorder,
  groupBy,
  rowMenu,
  className,
  ...columnHandlers
}: DataTableProps<T>) {
  const rowHeight = TABLE_DENSITY[density].rowHeight;
  const [ownSorting, setOwnSorting] = useState<SortingState>([]);
  const sorting = sortingProp ?? ownSorting;
  const defs = useMemo<ColumnDef<T, SortValue>[]>(
    () =>
      columns.map((column) => ({
        id: column.key,
        accessorFn: (row: T) => toSortable(column.value(row)),
        enableSorting: column.sortable !== false,
        sortUndefined: "last",
        sortingFn: (a, b, id) => compareValues(a.getValue<NonNullable<SortValue>>(id), b.getValue<NonNullable<SortValue>>(id)),
      })),
    [columns],
  );
  const table = useReactTable<T>({
    data: rows as T[],
    columns: defs,
    state: { sorting },
    onSortingChange: (updater) => {
      const next = typeof updater === "function" ? updater(sorting) : updater;
      setOwnSorting(next);
      onSortingChange?.(next);
    },
    getRowId: (row) => getRowId(row),
    getCoreRowModel: getCoreRowModel(),
    getSortedRowModel: getSortedRowModel(),
    sortDescFirst: false,
  });
  const sortedRows = table.getRowModel().rows;

  const [collapsed, setCollapsed] = useState<ReadonlySet<string>>(new Set());
  const items = useMemo(
    () =>
      tableItems(
        sortedRows.map((row) => row.original),
        getRowId,
        groupBy,
        collapsed,
      ),
    [sortedRows, getRowId, groupBy, collapsed],
  );
  const rowItemIndex = useMemo(() => items.flatMap((item, index) => (item.kind === "row" ? [index] : [])), [items]);
  const rowIndexOfItem = useMemo(() => {
    let next = 0;
    return items.map((item) => (item.kind === "row" ? next++ : -1));
  }, [items]);
  const rowIds = useMemo(() => items.flatMap((item) => (item.kind === "row" ? [item.id] : [])), [items]);
  const allIds = useMemo(() => sortedRows.map((row) => row.id), [sortedRows]);

  const [selection, setSelectionState] = useState<RowSelection>(EMPTY_SELECTION);
  const setSelection = useCallback(
    (next: RowSelection) => {
      setSelectionState(next);
      onSelectionChange?.(next.selected);
    },
    [onSelectionChange],
  );
  const current = useMemo(() => pruneSelection(selection, allIds), [selection, allIds]);
  const allChecked = useMemo(() => checkStateOf(current.selected, allIds), [current, allIds]);
  const selectionRef = useRef(current);
  selectionRef.current = current;
  const rowIdsRef = useRef(rowIds);
  rowIdsRef.current = rowIds;

  const [active, setActive] = useState<CellPosition>({ row: 0, col: 0 });
  const [edit, setEdit] = useState<(RowEdit & { row: number }) | null>(null);
  const scrollRef = useRef<HTMLDivElement>(null);
  const focusPending = useRef(false);

  // The active row stays drawn while scrolled away, so it keeps the focus and an open editor
  // keeps its text.
  const pinnedItem = rowItemIndex[edit ? edit.row : Math.min(active.row, Math.max(0, rowItemIndex.length - 1))];
  const pinnedRef = useRef(pinnedItem);
  pinnedRef.current = pinnedItem;
  const rangeExtractor = useCallback((range: Range) => {
    const indexes = defaultRangeExtractor(range);
    const pinned = pinnedRef.current;
    if (pinned === undefined || indexes.includes(pinned)) return indexes;
    return [...indexes, pinned].sort((a, b) => a - b);
  }, []);

  const virtualizer = useVirtualizer({
    rangeExtractor,
    count: items.length,
    getScrollElement: () => scrollRef.current,
    estimateSize: (index) => (items[index]?.kind === "group" ? GROUP_HEADER_HEIGHT : rowHeight),
    overscan: OVERSCAN_ROWS,
    // Rows start below the sticky header, which also covers the top of the viewport.
    scrollMargin: HEADER_HEIGHT,
    scrollPaddingStart: HEADER_HEIGHT,
  });

  const draggable = onReorder !== undefined && sorting.length === 0;
  const layoutColumns = useMemo<UnifiedColumn[]>(() => {
    // The table's own columns sit left of the page's, so they freeze only when the page freezes
    // its first column; sticky cells cost the browser a layer each while scrolling.
    const frozen = columns[0]?.frozen === "left" ? ("left" as const) : undefined;
    return [
      ...(draggable ? [{ key: DRAG_COLUMN_KEY, width: 32, minWidth: 32, fixed: true, frozen }] : []),
      ...(selectable ? [{ key: SELECT_COLUMN_KEY, width: 44, minWidth: 44, fixed: true, frozen }] : []),
      ...columns,
    ];
  }, [columns, draggable, selectable]);

  const move = useCallback(
    (to: CellPosition) => {
      setActive(to);
      focusPending.current = true;
      const index = rowItemIndex[to.row];
      if (index !== undefined) virtualizer.scrollToIndex(index);
    },
    [rowItemIndex, virtualizer],
  );

  const rowAt = (rowIndex: number): T | undefined => {
    const item = items[rowItemIndex[rowIndex] ?? -1];
    return item?.kind === "row" ? item.row : undefined;
  };
  const canEdit = (at: CellPosition) => {
    const row = rowAt(at.row);
    const column = columns[at.col];
    return onCellEdit !== undefined && row !== undefined && column !== undefined && isEditable(column, row);
  };
  const canEditRef = useRef(canEdit);
  canEditRef.current = canEdit;
  const startEdit = (at: CellPosition, typed?: string) => {
    const row = rowAt(at.row);
    const column = columns[at.col];
    if (!row || !column || !canEdit(at)) return;
    setActive(at);
    setEdit({ row: at.row, colKey: column.key, initial: typed ?? editTextOf(column, row), caretAtEnd: typed !== undefined });
  };
  const startEditRef = useRef(startEdit);
  startEditRef.current = startEdit;

  const onStartEdit = useCallback((rowIndex: number, col: number) => startEditRef.current({ row: rowIndex, col }), []);
  const editRef = useRef(edit);
  editRef.current = edit;
  const onEditEnd = useCallback(
    (text: string | null, end: EditEnd | "cancel") => {
      const ending = editRef.current;
      if (!ending) return;
      setEdit(null);
      const rowId = rowIdsRef.current[ending.row];
      if (text !== null && rowId !== undefined && text !== ending.initial) onCellEdit?.(rowId, ending.colKey, text);
      if (end === "blur") return;
      const col = columns.findIndex((column) => column.key === ending.colKey);
      const step = end === "tab" ? 1 : end === "shift-tab" ? -1 : 0;
      move({ row: ending.row, col: Math.min(Math.max(col + step, 0), columns.length - 1) });
    },
    [columns, move, onCellEdit],
  );

  const onRowClick = useCallback(
    (id: string, rowIndex: number, col: number | null, event: MouseEvent) => {
      if (col !== null) setActive({ row: rowIndex, col });
      if (!selectable) return;
      setSelection(
        selectRow(selectionRef.current, rowIdsRef.current, id, { shift: event.shiftKey, toggle: event.metaKey || event.ctrlKey }),
      );
    },
    [selectable, setSelection],
  );
  const onCheck = useCallback(
    (id: string, shift: boolean) => setSelection(selectRow(selectionRef.current, rowIdsRef.current, id, { shift, toggle: true })),
    [setSelection],
  );

  useEffect(() => {
    if (!focusPending.current) return;
    const cell = scrollRef.current?.querySelector<HTMLElement>(`[data-cell-id="${active.row}:${active.col}"]`);
    if (!cell) return;
    focusPending.current = false;
    cell.focus({ preventScroll: true });
  });

  const onDragEnd = (event: DragEndEvent) => {
    if (event.over && event.active.id !== event.over.id) onReorder?.(String(event.active.id), String(event.over.id));
  };
  const sensors = useSensors(
    useSensor(PointerSensor, { activationConstraint: { distance: 5 } }),
    useSensor(KeyboardSensor, { coordinateGetter: sortableKeyboardCoordinates }),
  );

  const activeRow = Math.min(active.row, Math.max(0, rowIds.length - 1));
  const body = (
    <div role="rowgroup" className="relative" style={{ height: virtualizer.getTotalSize() }}>
      {virtualizer.getVirtualItems().map((virtual) => {
        const item = items[virtual.index];
        if (!item) return null;
        if (item.kind === "group") {
          return (
            <DataTableGroupRow
              key={`group:${item.group.id}`}
              group={item.group}
              rowIds={item.rowIds}
              top={virtual.start - HEADER_HEIGHT}
              collapsed={collapsed.has(item.group.id)}
              onToggleCollapse={() => setCollapsed(toggled(collapsed, item.group.id))}
              selection={
                selectable
                  ? { state: checkStateOf(current.selected, item.rowIds), onChange: () => setSelection(toggleAll(current, item.rowIds)) }
                  : undefined
              }
            />
          );
        }
        const rowIndex = rowIndexOfItem[virtual.index] ?? -1;
        const view = (
          <DataTableRow
            key={item.id}
            row={item.row}
            id={item.id}
            rowIndex={rowIndex}
            columns={columns}
            selectable={selectable}
            selected={current.selected.has(item.id)}
            draggable={draggable}
            activeCol={rowIndex === activeRow ? active.col : null}
            edit={edit && edit.row === rowIndex ? edit : null}
            top={virtual.start - HEADER_HEIGHT}
            height={rowHeight}
            onRowClick={onRowClick}
            onCheck={onCheck}
            onStartEdit={onStartEdit}
            onEditEnd={onEditEnd}
          />
        );
        return rowMenu ? (
          <RowMenu key={item.id} items={rowMenu(item.row)}>
            {view}
          </RowMenu>
        ) : (
          view
        );
      })}
    </div>
  );

  return (
    <TableDensityProvider value={density}>
      <UnifiedTable
        ref={scrollRef}
        columns={layoutColumns}
        layoutMode={layoutMode}
        role="grid"
        aria-label={label}
        aria-rowcount={rowIds.length + 1}
        aria-multiselectable={selectable || undefined}
        className={className}
        style={{ height, overflowY: "auto" }}
        onFocus={(event) => {
          const at = cellOfEvent(event.target);
          if (at && (at.row !== active.row || at.col !== active.col)) setActive(at);
        }}
        onKeyDown={(event) => {
          if (edit) return;
          handleGridKey(event, {
            shape: { rows: rowIds.length, cols: columns.length, pageSize: Math.max(1, Math.floor(height / rowHeight) - 2) },
            move,
            canEdit: (at) => canEditRef.current(at),
            startEdit: (at, typed) => startEditRef.current(at, typed),
            selection: selectable
              ? {
                  toggleRow: (row, shift) => {
                    const id = rowIds[row];
                    if (id !== undefined) setSelection(selectRow(current, rowIds, id, { shift, toggle: true }));
                  },
                  selectAll: () => setSelection(toggleAll({ ...current, selected: new Set() }, allIds)),
                  clear: () => setSelection(EMPTY_SELECTION),
                }
              : undefined,
          });
        }}
      >
        <DataTableHeader
          height={HEADER_HEIGHT}
          table={table}
          columns={columns}
          draggable={draggable}
          selectAll={selectable ? { state: allChecked, onToggle: () => setSelection(toggleAll(current, allIds)) } : undefined}
          {...columnHandlers}
        />
        {draggable ? (
          <DndContext sensors={sensors} collisionDetection={closestCenter} onDragEnd={onDragEnd}>
            <SortableContext items={rowIds} strategy={verticalListSortingStrategy}>
              {body}
            </SortableContext>
          </DndContext>
        ) : (
          body
        )}
      </UnifiedTable>
    </TableDensityProvider>
  );
}

function toggled(set: ReadonlySet<string>, id: string): Set<string> {
  const next = new Set(set);
  if (next.has(id)) next.delete(id);
  else next.add(id);
  return next;
}
