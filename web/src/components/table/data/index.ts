export { DataTable, type DataTableProps } from "./DataTable";
export { SELECT_ALL_LABEL } from "./DataTableHeader";
export { SELECT_ROW_LABEL } from "./DataTableRow";
export { editTextOf, isEditable, type TableColumn } from "./tableColumns";
export { compareValues, type SortValue } from "./compareValues";
export { nextCell, type CellPosition, type GridShape } from "./gridNavigation";
export { checkStateOf, EMPTY_SELECTION, selectRow, toggleAll, type RowSelection } from "./rowSelection";
export type { TableGroup } from "./tableItems";
