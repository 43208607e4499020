// The shot list's filters: scenes by time of day and setting, shots by cast member, lens and
// whether they are completed. A scene whose shots are all filtered out is still shown.
import type { Scene, Shot } from "../data/shotlistRows";

export interface ShotFilters {
  cast?: string;
  lens?: string;
  status?: "completed" | "incomplete";
  timeOfDay?: string;
  setting?: string;
}

export const FILTER_TIMES = ["Day", "Night", "Dusk", "Dawn"] as const;
export const FILTER_SETTINGS = ["INT", "EXT"] as const;

export const activeFilterCount = (filters: ShotFilters) =>
  Object.values(filters).filter((value) => value !== undefined && value !== "").length;

export function sceneShown(scene: Scene, filters: ShotFilters): boolean {
  return (!filters.timeOfDay || scene.time_of_day === filters.timeOfDay) && (!filters.setting || scene.setting === filters.setting);
}

export function shotShown(shot: Shot, filters: ShotFilters, castIds: readonly string[]): boolean {
  if (filters.cast && !castIds.includes(filters.cast)) return false;
  if (filters.lens && shot.lens !== filters.lens) return false;
  if (filters.status === "completed" && shot.status !== "completed") return false;
  if (filters.status === "incomplete" && shot.status === "completed") return false;
  return true;
}

/** Every distinct lens of the shots, in order of first appearance. */
export function lensesOf(shots: readonly Shot[]): string[] {
  return [...new Set(shots.map((shot) => shot.lens?.trim() ?? "").filter((lens) => lens !== ""))];
}
