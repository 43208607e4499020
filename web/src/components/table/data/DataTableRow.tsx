// One data row: drag handle, selection box and the column cells, one of which may be an editor.
import { memo, type MouseEvent, type ReactNode } from "react";

import { Checkbox } from "../../primitives/Checkbox";
import { Icon } from "../../icons/Icon";
import { TextCell } from "../cells/TextCell";
import { UnifiedTableCell } from "../unified/UnifiedTableCell";
import { UnifiedTableDragHandle, UnifiedTableRow } from "../unified/UnifiedTableRow";
import { InlineEditor, type EditEnd } from "./InlineEditor";
import { DRAG_COLUMN_KEY, SELECT_COLUMN_KEY, type TableColumn } from "./tableColumns";

export const SELECT_ROW_LABEL = "Select row";

export interface RowEdit {
  colKey: string;
  initial: string;
  caretAtEnd: boolean;
}

export interface DataTableRowProps<T> {
  row: T;
  id: string;
  rowIndex: number;
  columns: readonly TableColumn<T>[];
  selectable: boolean;
  selected: boolean;
  draggable: boolean;
  /** The active cell's column when it is in this row. */
  activeCol: number | null;
  edit: RowEdit | null;
  top: number;
  height: number;
  onRowClick: (id: string, rowIndex: number, col: number | null, event: MouseEvent) => void;
  onCheck: (id: string, shift: boolean) => void;
  onStartEdit: (rowIndex: number, col: number) => void;
  onEditEnd: (text: string | null, end: EditEnd | "cancel") => void;
}

// Clicks on controls inside a row belong to the control, not to row selection.
const INTERACTIVE = "button, input, a, [role='checkbox'], [role='button']";

function DataTableRowView<T>({
  row,
  id,
  rowIndex,
  columns,
  selectable,
  selected,
  draggable,
  activeCol,
  edit,
  top,
  height,
  onRowClick,
  onCheck,
  onStartEdit,
  onEditEnd,
}: DataTableRowProps<T>) {
  const columnOf = (event: MouseEvent) => {
    const cell = (event.target as Element).closest("[data-col-index]");
    return cell ? Number(cell.getAttribute("data-col-index")) : null;
  };
  return (
    <UnifiedTableRow
      sortableId={draggable ? id : undefined}
      selected={selected}
      data-row-id={id}
      aria-rowindex={rowIndex + 2}
      className="absolute right-0 left-0"
      // Each row lays out on its own, so rows scrolled into view do not make the browser redo the others.
      style={{ top, height, contain: "layout style" }}
      onClick={(event) => {
        if ((event.target as Element).closest(INTERACTIVE)) return;
        onRowClick(id, rowIndex, columnOf(event), event);
      }}
      onDoubleClick={(event) => {
        const col = columnOf(event);
        if (col !== null) onStartEdit(rowIndex, col);
      }}
    >
      {draggable && (
        <UnifiedTableCell colKey={DRAG_COLUMN_KEY} className="justify-center p-0">
          <UnifiedTableDragHandle className="inline-flex text-[var(--text-ter)]">
            <Icon name="grip-vertical" size="sm" />
          </UnifiedTableDragHandle>
        </UnifiedTableCell>
      )}
      {selectable && (
        <UnifiedTableCell colKey={SELECT_COLUMN_KEY} className="justify-center p-0">
          <Checkbox
            checked={selected}
            aria-label={SELECT_ROW_LABEL}
            tabIndex={-1}
            onClick={(event) => {
              event.preventDefault();
              onCheck(id, event.shiftKey);
            }}
          />
        </UnifiedTableCell>
      )}
      {columns.map((column, col) => {
        const editing = edit !== null && edit.colKey === column.key;
        let content: ReactNode;
        if (editing) {
          content = (
            <InlineEditor
              initial={edit.initial}
              caretAtEnd={edit.caretAtEnd}
              label={column.header}
              onCommit={(text, end) => onEditEnd(text, end)}
              onCancel={() => onEditEnd(null, "cancel")}
            />
          );
        } else if (column.render) {
          content = column.render(row);
        } else {
          const value = column.value(row);
          content = <TextCell value={value === null || value === undefined ? null : String(value)} />;
        }
        return (
          <UnifiedTableCell
            key={column.key}
            colKey={column.key}
            role="gridcell"
            data-cell-id={`${rowIndex}:${col}`}
            data-col-index={col}
            tabIndex={activeCol === col ? 0 : -1}
            aria-selected={selectable ? selected : undefined}
            className="p-0 outline-none focus-visible:shadow-[inset_0_0_0_2px_var(--accent)]"
          >
            <div className="min-w-0 flex-1">{content}</div>
          </UnifiedTableCell>
        );
      })}
    </UnifiedTableRow>
  );
}

export const DataTableRow = memo(DataTableRowView) as typeof DataTableRowView;
