// What a shot card's camera fields suggest: the values the project's shots already use, then the
// presets, and for each camera the lens the project uses with it most.
import { SHOT_OPTION_LISTS } from "@/features/shotlist/model/shotOptionLists";

export const SUGGESTED_FIELDS = ["camera", "lens", "movement", "angle"] as const;
export type SuggestedField = (typeof SUGGESTED_FIELDS)[number];

export type ShotFieldValues = Partial<Record<SuggestedField, string | null>>;

export interface ShotSuggestions {
  lists: Record<SuggestedField, string[]>;
  /** The lens most used with each camera; on a tie, the one met first. */
  lensForCamera: Map<string, string>;
}

const trimmed = (value: string | null | undefined) => value?.trim() ?? "";

export function shotSuggestions(rows: readonly ShotFieldValues[]): ShotSuggestions {
  const lists = Object.fromEntries(
    SUGGESTED_FIELDS.map((field) => {
      const used = [...new Set(rows.map((row) => trimmed(row[field])).filter(Boolean))].sort((a, b) => a.localeCompare(b));
      return [field, [...used, ...SHOT_OPTION_LISTS[field].filter((preset) => !used.includes(preset))]];
    }),
  ) as Record<SuggestedField, string[]>;

  const counts = new Map<string, Map<string, number>>();
  for (const row of rows) {
    const [camera, lens] = [trimmed(row.camera), trimmed(row.lens)];
    if (!camera || !lens) continue;
    const lenses = counts.get(camera) ?? new Map<string, number>();
    counts.set(camera, lenses.set(lens, (lenses.get(lens) ?? 0) + 1));
  }
  const lensForCamera = new Map<string, string>();
  for (const [camera, lenses] of counts) {
    let best: [string, number] | null = null;
    for (const entry of lenses) if (!best || entry[1] > best[1]) best = entry;
    lensForCamera.set(camera, best![0]);
  }
  return { lists, lensForCamera };
}
