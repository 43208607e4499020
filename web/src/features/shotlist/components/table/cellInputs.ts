// Which of a shot's fields each cell of the shot tables shows or acts on, so a cell is drawn
// again only when one of its own fields changed: a status change draws the status ring, a new
// numbering the ID cells, not every editor of the row.
import type { Shot } from "../../data/shotlistRows";
import { isCustomColumnKey } from "../../model/customFields";
import { COLUMN_SHOT_FIELDS } from "../../model/shotOptionLists";

const CELL_FIELDS: Readonly<Record<string, readonly (keyof Shot)[]>> = {
  shot: ["shot_number"],
  status: ["status"],
  description: ["description"],
  notes: ["notes"],
  duration: ["duration"],
  sound: ["sound"],
  vfx: ["vfx"],
  // The read-only cast falls back to the shot's own cast text.
  cast: ["cast_members"],
  // Its buttons are named after the shot ID.
  image: ["storyboard_url", "shot_number"],
  // Deleting asks about the shot by its ID.
  actions: ["shot_number"],
};

/** The fields a cell reads; custom-field cells read their values from the row services only. */
export function cellFields(columnKey: string): readonly (keyof Shot)[] {
  const option = COLUMN_SHOT_FIELDS[columnKey];
  if (option) return [option];
  if (isCustomColumnKey(columnKey)) return [];
  return CELL_FIELDS[columnKey] ?? [];
}

/** Whether a cell of this column draws the two shots alike. */
export function sameCellInputs(columnKey: string, a: Shot, b: Shot): boolean {
  return a.id === b.id && cellFields(columnKey).every((field) => Object.is(a[field], b[field]));
}
