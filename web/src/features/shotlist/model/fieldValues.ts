// The values of one free shot field across the shot list: which the Manage field values dialog
// lists, and renaming or clearing one on many shots in batches.
import { isPreset, SHOT_FIELD_LABELS, type FreeValueField } from "./shotOptionLists";

export interface FieldValueEntry {
  value: string;
  count: number;
  isPreset: boolean;
  isSaved: boolean;
  hasExtraSpaces: boolean;
}

export function fieldValueEntries(
  field: FreeValueField,
  shots: readonly Record<string, unknown>[],
  saved: readonly string[],
): FieldValueEntry[] {
  const counts = new Map<string, number>();
  for (const shot of shots) {
    const value = shot[field];
    if (typeof value === "string" && value.trim() !== "") counts.set(value, (counts.get(value) ?? 0) + 1);
  }
  for (const value of saved) if (value.trim() !== "" && !counts.has(value)) counts.set(value, 0);
  const savedSet = new Set(saved);
  return [...counts.entries()]
    .map(([value, count]) => ({
      value,
      count,
      isPreset: isPreset(field, value),
      isSaved: savedSet.has(value),
      hasExtraSpaces: value !== value.trim(),
    }))
    .sort((a, b) => Number(a.isPreset) - Number(b.isPreset) || b.count - a.count || a.value.localeCompare(b.value));
}

export const RENAME_BATCH_SIZE = 150;

const shotsText = (count: number) => `${count} ${count === 1 ? "shot" : "shots"}`;

/** Writes one batch: the ids that still held the old value and were changed. */
export type BatchWriter = (ids: string[]) => Promise<string[]>;

/** Runs the batches in order; a failing batch stops the run and says what earlier ones changed. */
export async function changeInBatches(ids: readonly string[], write: BatchWriter): Promise<{ changedIds: string[]; count: number }> {
  const changedIds: string[] = [];
  for (let start = 0; start < ids.length; start += RENAME_BATCH_SIZE) {
    try {
      changedIds.push(...(await write(ids.slice(start, start + RENAME_BATCH_SIZE))));
    } catch (error) {
      if (changedIds.length === 0) throw error;
      const message = error instanceof Error ? error.message : String(error);
      throw new Error(`${message} (${shotsText(changedIds.length)} had already been updated and were left changed)`, { cause: error });
    }
  }
  return { changedIds, count: changedIds.length };
}

export const renamedText = (count: number) => (count === 0 ? "Renamed. No shots were using it." : `Renamed on ${shotsText(count)}.`);
export const clearedText = (count: number) => (count === 0 ? "Removed. No shots were using it." : `Cleared from ${shotsText(count)}.`);

export const fieldLabel = (field: FreeValueField) => SHOT_FIELD_LABELS[field];
