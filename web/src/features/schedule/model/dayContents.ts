// What each shoot day holds: its scene strips with their scenes and numbers, and the shots
// assigned to it. The schedule page and exports made away from it join the rows the same way.
import type { Scene, Shot } from "@/features/shotlist/data/shotlistRows";

import { groupStripsByDay, type DayShotRow, type StripRow } from "./dayAssignments";
import { resolveSceneNumber } from "./sceneNumbers";

export type DayStrip = StripRow & { scene?: Scene; sceneNumber?: string };

/**
 * Each day's strips by their order, with their scene and its number (the scene's place in the
 * list, from 1, when it is linked to no screenplay scene). A strip whose scene is gone keeps no scene.
 */
export function stripsByDayOf(scenes: readonly Scene[], strips: readonly StripRow[]): Record<string, DayStrip[]> {
  const place = new Map(scenes.map((scene, index) => [scene.id, { scene, index }]));
  const enriched = strips.map((strip): DayStrip => {
    const found = place.get(strip.scene_id);
    const row = { ...strip, duration_override: strip.duration_override ?? null };
    return found ? { ...row, scene: found.scene, sceneNumber: resolveSceneNumber(found.scene, String(found.index + 1)) } : row;
  });
  return groupStripsByDay(enriched);
}

/** Each day with the shots assigned to it, in the assignments' order; a shot outside the list is skipped. */
export function daysWithShots<D extends { id: string }>(
  days: readonly D[],
  assignments: readonly DayShotRow[],
  shots: readonly Shot[],
): (D & { shots: Shot[] })[] {
  const shotById = new Map(shots.map((shot) => [shot.id, shot]));
  return days.map((day) => ({
    ...day,
    shots: assignments
      .filter((row) => row.shoot_day_id === day.id)
      .sort((a, b) => a.position - b.position)
      .map((row) => shotById.get(row.shot_id))
      .filter((shot): shot is Shot => shot !== undefined),
  }));
}
