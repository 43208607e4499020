// Where a shot dropped into another scene lands: its place between the neighbours there and the
// first free ID of that scene in the project's style.
import { positionBetween } from "@/lib/util/ordering";
import { nextShotNumber } from "./shotNumbering";

/** The id of a scene's shot list as a drop target. */
export const SCENE_SHOTS_DROP_PREFIX = "scene-shots:";

export interface PlacedShot {
  position: number;
  shot_number: string | null;
}

export interface ShotPlacement {
  shotlist_scene_id: string;
  position: number;
  shot_number: string;
}

export function placeShotInScene(
  target: { sceneId: string; sceneIndex: number },
  targetShots: readonly PlacedShot[],
  insertAt: number,
  style: string | null | undefined,
  totalShots: number,
): ShotPlacement {
  const sorted = [...targetShots].sort((a, b) => a.position - b.position);
  const index = Math.max(0, Math.min(insertAt, sorted.length));
  const previous = sorted[index - 1]?.position ?? null;
  const next = sorted[index]?.position ?? null;
  return {
    shotlist_scene_id: target.sceneId,
    position: positionBetween(previous, next),
    shot_number: nextShotNumber(
      style,
      Math.max(0, target.sceneIndex),
      sorted.map((shot) => shot.shot_number),
      totalShots,
    ),
  };
}

/** The scene a drop target id names: a scene's shot list, or null for anything else. */
export function sceneOfDropTarget(id: string): string | null {
  return id.startsWith(SCENE_SHOTS_DROP_PREFIX) ? id.slice(SCENE_SHOTS_DROP_PREFIX.length) : null;
}
