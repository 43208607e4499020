// The shot fields the schedule can show beside each shot (the shot list's own field columns), and
// their widths.
import { customColumnKey } from "@/features/shotlist/model/customFields";
import { SHOT_FIELD_COLUMNS, type ShotFieldColumn } from "@/features/shotlist/model/shotFieldColumns";

export const NATIVE_DETAIL_KEYS = SHOT_FIELD_COLUMNS.map((column) => column.key);

const customFieldColumns = (fields: readonly { id: string; label: string }[]): ShotFieldColumn[] =>
  fields.map((field) => ({ key: customColumnKey(field.id), label: field.label }));

const WIDE = new Set(["description", "notes"]);

/** The chosen columns in their fixed order with widths: 88 per cent shared by weight, at least 6. */
export function scheduleDetailColumnWidths(
  chosen: readonly string[],
  customFields: readonly { id: string; label: string }[],
): (ShotFieldColumn & { width: string })[] {
  const picked = new Set(chosen);
  const visible = [...SHOT_FIELD_COLUMNS, ...customFieldColumns(customFields)].filter((column) => picked.has(column.key));
  const weight = (key: string) => (WIDE.has(key) ? 2.6 : 1);
  const total = visible.reduce((sum, column) => sum + weight(column.key), 0);
  return visible.map((column) => ({ ...column, width: `${Math.max(6, Math.round((88 * weight(column.key)) / total))}%` }));
}

/** The stored choice for a project, or every native column. */
export function storedDetailColumns(config: unknown, projectId: string): string[] {
  const byProject = (config as { scheduleDetailColumns?: Record<string, unknown> } | null)?.scheduleDetailColumns;
  const list = byProject?.[projectId];
  return Array.isArray(list) && list.length > 0 ? list.filter((key): key is string => typeof key === "string") : [...NATIVE_DETAIL_KEYS];
}
