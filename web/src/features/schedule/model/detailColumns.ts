// The shot fields the schedule can show beside each shot, and their widths.

export interface DetailColumn {
  key: string;
  label: string;
}

export const SCHEDULE_DETAIL_COLUMNS: readonly DetailColumn[] = [
  { key: "status", label: "Status" },
  { key: "description", label: "Description" },
  { key: "type", label: "Type" },
  { key: "angle", label: "Angle" },
  { key: "move", label: "Move" },
  { key: "cast", label: "Cast" },
  { key: "duration", label: "Duration" },
  { key: "camera", label: "Camera" },
  { key: "lens", label: "Lens" },
  { key: "frame_rate", label: "Frame Rate" },
  { key: "aspect_ratio", label: "Aspect Ratio" },
  { key: "sound", label: "Sound" },
  { key: "vfx", label: "VFX" },
  { key: "notes", label: "Notes" },
];

export const NATIVE_DETAIL_KEYS = SCHEDULE_DETAIL_COLUMNS.map((column) => column.key);

export function customFieldDetailColumns(fields: readonly { id: string; label: string }[]): DetailColumn[] {
  return fields.map((field) => ({ key: `cf_${field.id}`, label: field.label }));
}

const WIDE = new Set(["description", "notes"]);

/** The chosen columns in their fixed order with widths: 88 per cent shared by weight, at least 6. */
export function scheduleDetailColumnWidths(
  chosen: readonly string[],
  customFields: readonly { id: string; label: string }[],
): (DetailColumn & { width: string })[] {
  const picked = new Set(chosen);
  const visible = [...SCHEDULE_DETAIL_COLUMNS, ...customFieldDetailColumns(customFields)].filter((column) => picked.has(column.key));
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
