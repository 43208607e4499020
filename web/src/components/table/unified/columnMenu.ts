// Which entries a column header's menu offers, in their order.

/** Keys of columns the user added as custom fields; only those can be deleted. */
export const CUSTOM_FIELD_PREFIX = "cf_";

export type ColumnMenuEntry = "add" | "hide" | "reset" | "separator" | "extras" | "delete";

export interface ColumnMenuOffer {
  colKey: string;
  canAdd: boolean;
  canHide: boolean;
  canReset: boolean;
  canDelete: boolean;
  hasExtras: boolean;
}

export function columnMenuEntries({ colKey, canAdd, canHide, canReset, canDelete, hasExtras }: ColumnMenuOffer): ColumnMenuEntry[] {
  const entries: ColumnMenuEntry[] = [];
  if (canAdd) entries.push("add");
  if (canHide) entries.push("hide");
  if (canReset) entries.push("reset");
  if (hasExtras) {
    if (canHide || canReset) entries.push("separator");
    entries.push("extras");
  }
  if (canDelete && colKey.startsWith(CUSTOM_FIELD_PREFIX)) {
    if (entries.length > 0) entries.push("separator");
    entries.push("delete");
  }
  return entries;
}
