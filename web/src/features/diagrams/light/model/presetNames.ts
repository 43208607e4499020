// How a typed name finds a preset: names compare trimmed, with inner white space as one space and
// case ignored, and a near miss within a tolerance that grows with the name's length is offered
// instead of creating a second, almost equal preset.
import { foldedText, tidiedText } from "@/lib/util/foldedText";

import { PRESET_NAME_MAX } from "./lightPresets";

interface Named {
  name: string;
}

export type PresetNameMatch<P extends Named> =
  { kind: "empty" } | { kind: "exact"; preset: P } | { kind: "near"; preset: P } | { kind: "create"; name: string };

export const normalisePresetName = tidiedText;

const comparable = foldedText;

export const nameTolerance = (length: number): number => (length <= 5 ? 1 : length <= 12 ? 2 : 3);

/** Optimal string alignment distance: insertions, deletions, substitutions and neighbour swaps. */
export function alignmentDistance(a: string, b: string): number {
  const rows: number[][] = Array.from({ length: a.length + 1 }, (_, i) =>
    Array.from({ length: b.length + 1 }, (_, j) => (i === 0 ? j : j === 0 ? i : 0)),
  );
  const at = (i: number, j: number): number => rows[i]![j]!;
  for (let i = 1; i <= a.length; i += 1) {
    for (let j = 1; j <= b.length; j += 1) {
      const cost = a[i - 1] === b[j - 1] ? 0 : 1;
      let best = Math.min(at(i - 1, j) + 1, at(i, j - 1) + 1, at(i - 1, j - 1) + cost);
      if (i > 1 && j > 1 && a[i - 1] === b[j - 2] && a[i - 2] === b[j - 1]) best = Math.min(best, at(i - 2, j - 2) + 1);
      rows[i]![j] = best;
    }
  }
  return at(a.length, b.length);
}

/** A distance counts as near when it is within the tolerance and below the typed length. */
const isNear = (distance: number, length: number): boolean => distance <= nameTolerance(length) && distance < length;

export function matchPresetName<P extends Named>(typed: string, presets: readonly P[]): PresetNameMatch<P> {
  const name = normalisePresetName(typed);
  if (name === "") return { kind: "empty" };
  const wanted = name.toLowerCase();
  const exact = presets.find((preset) => comparable(preset.name) === wanted);
  if (exact) return { kind: "exact", preset: exact };
  let nearest: { preset: P; distance: number } | null = null;
  for (const preset of presets) {
    const distance = alignmentDistance(comparable(preset.name), wanted);
    if (isNear(distance, wanted.length) && (nearest === null || distance < nearest.distance)) nearest = { preset, distance };
  }
  if (nearest) return { kind: "near", preset: nearest.preset };
  return { kind: "create", name: name.slice(0, PRESET_NAME_MAX) };
}

const byName = (a: Named, b: Named): number => a.name.localeCompare(b.name);

/** The presets to list while a name is typed: those containing it, else those starting close to it. */
export function filterPresets<P extends Named>(text: string, presets: readonly P[]): P[] {
  const wanted = comparable(text);
  if (wanted === "") return [...presets];
  const containing = presets
    .map((preset) => ({ preset, at: comparable(preset.name).indexOf(wanted) }))
    .filter((entry) => entry.at >= 0)
    .sort((a, b) => a.at - b.at || byName(a.preset, b.preset));
  if (containing.length > 0) return containing.map((entry) => entry.preset);
  return presets
    .map((preset) => ({ preset, distance: alignmentDistance(comparable(preset.name).slice(0, wanted.length), wanted) }))
    .filter((entry) => isNear(entry.distance, wanted.length))
    .sort((a, b) => a.distance - b.distance || byName(a.preset, b.preset))
    .map((entry) => entry.preset);
}
