// A data column: where it sits in the grid, its heading, its value and how it is drawn and edited.
import type { ReactNode } from "react";

import type { UnifiedColumn } from "../unified/gridTemplate";
import type { SortValue } from "./compareValues";

export interface TableColumn<T> extends UnifiedColumn {
  header: string;
  /** The value the column sorts by and, without `render`, shows as text. */
  value: (row: T) => SortValue;
  render?: (row: T) => ReactNode;
  sortable?: boolean;
  editable?: boolean | ((row: T) => boolean);
  /** The text an edit starts from; the value as text by default. */
  editText?: (row: T) => string;
}

export function isEditable<T>(column: TableColumn<T>, row: T): boolean {
  return typeof column.editable === "function" ? column.editable(row) : column.editable === true;
}

export function editTextOf<T>(column: TableColumn<T>, row: T): string {
  if (column.editText) return column.editText(row);
  const value = column.value(row);
  if (value === null || value === undefined) return "";
  return value instanceof Date ? value.toISOString() : String(value);
}

/** Keys of the columns the table adds itself. */
export const SELECT_COLUMN_KEY = "__select";
export const DRAG_COLUMN_KEY = "__drag";
