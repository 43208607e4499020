// The check-box column a selectable table puts first.
import type { ColumnDef } from "@tanstack/react-table";

import { Checkbox } from "../../primitives/Checkbox";

export const SELECT_COLUMN_ID = "__select__";
const WIDTH = 40;

export function selectionColumn<T>(): ColumnDef<T> {
  return {
    id: SELECT_COLUMN_ID,
    size: WIDTH,
    minSize: WIDTH,
    maxSize: WIDTH,
    enableSorting: false,
    enableResizing: false,
    enableHiding: false,
    header: ({ table }) => (
      <div className="flex h-full w-full items-center justify-center">
        <Checkbox
          aria-label="Select all rows"
          checked={table.getIsAllRowsSelected() ? true : table.getIsSomeRowsSelected() ? "indeterminate" : false}
          onCheckedChange={(checked) => table.toggleAllRowsSelected(checked === true)}
        />
      </div>
    ),
    cell: ({ row }) => (
      // The row's click handler never sees a click on its check box.
      <div className="flex h-full w-full items-center justify-center" onClick={(event) => event.stopPropagation()}>
        <Checkbox
          aria-label={`Select row ${row.id}`}
          checked={row.getIsSelected()}
          disabled={!row.getCanSelect()}
          onCheckedChange={(checked) => row.toggleSelected(checked === true)}
        />
      </div>
    ),
  };
}
