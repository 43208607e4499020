export { Table, type TableProps } from "./Table";
export { SELECT_COLUMN_ID } from "./selectionColumn";
export { EMPTY_TABLE_TEXT } from "./TableBody";
export { DEFAULT_OVERSCAN, VIRTUALIZE_THRESHOLD, virtualizationOf, type Virtualize, type VirtualizeOptions } from "./virtualization";
