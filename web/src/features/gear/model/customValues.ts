// Custom column values live in one `custom_fields` object on the row; the pages read and write
// them as the item's own "cf_…" fields.
import type { EquipmentItem } from "./equipment";

export const CUSTOM_KEY_PATTERN = /^cf_[a-z0-9_]+$/;

export type EquipmentRow = Omit<EquipmentItem, `cf_${string}`> & { custom_fields?: Record<string, string | null> | null };

export function isCustomKey(key: string): key is `cf_${string}` {
  return CUSTOM_KEY_PATTERN.test(key);
}

export function flattenCustomFields(row: EquipmentRow): EquipmentItem {
  const { custom_fields, ...item } = row;
  const flat: EquipmentItem = { ...item };
  for (const [key, value] of Object.entries(custom_fields ?? {})) {
    if (isCustomKey(key)) flat[key] = value;
  }
  return flat;
}

/** Splits the custom values of a write from the table's own fields. */
export function splitCustomFields(fields: Readonly<Record<string, unknown>>): {
  fields: Record<string, unknown>;
  custom: Record<string, string | null>;
} {
  const own: Record<string, unknown> = {};
  const custom: Record<string, string | null> = {};
  for (const [key, value] of Object.entries(fields)) {
    if (isCustomKey(key)) custom[key] = value === null || value === undefined ? null : String(value);
    else own[key] = value;
  }
  return { fields: own, custom };
}
