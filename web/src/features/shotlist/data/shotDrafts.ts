// The rows the shot hooks write: a new shot after the last one of its scene, and the complete
// cached copy of a shot made offline.
import { positionBetween } from "@/lib/util/ordering";
import type { Shot } from "./shotlistRows";

const INHERITED = ["type", "angle", "movement", "camera", "lens", "frame_rate", "aspect_ratio", "sound", "vfx"] as const;

/** A new shot of a scene: defaults, then the camera set-up of the scene's last shot. */
export function newShotRow(
  projectId: string,
  versionId: string,
  sceneId: string | null,
  shotNumber: string | null,
  sceneShots: readonly Shot[],
): Record<string, unknown> {
  const last = sceneShots.reduce<Shot | null>((latest, shot) => (latest === null || shot.position > latest.position ? shot : latest), null);
  const row: Record<string, unknown> = {
    project_id: projectId,
    version_id: versionId,
    shotlist_scene_id: sceneId,
    shot_number: shotNumber,
    status: "planned",
    type: "Close Up",
    angle: "Eye level",
    movement: "Static",
  };
  if (last) for (const field of INHERITED) if (last[field] !== null && last[field] !== undefined) row[field] = last[field];
  row.position = positionBetween(last?.position ?? null, null);
  return row;
}

/** Every column of a shot made offline, so the list draws it like any other. */
export function offlineShot(id: string, row: Record<string, unknown>, nowIso: string): Shot {
  return {
    id,
    project_id: row.project_id as string,
    version_id: (row.version_id as string | null) ?? null,
    shotlist_scene_id: (row.shotlist_scene_id as string | null) ?? null,
    scene_id: null,
    shot_number: (row.shot_number as string | null) ?? null,
    type: row.type as string | null,
    angle: row.angle as string | null,
    movement: row.movement as string | null,
    camera: (row.camera as string | undefined) ?? null,
    lens: (row.lens as string | undefined) ?? null,
    frame_rate: (row.frame_rate as string | undefined) ?? null,
    aspect_ratio: (row.aspect_ratio as string | undefined) ?? null,
    sound: (row.sound as boolean | undefined) ?? false,
    vfx: (row.vfx as boolean | undefined) ?? false,
    description: null,
    notes: null,
    duration: null,
    cast_members: null,
    status: row.status as string,
    completed_at: null,
    storyboard_url: null,
    position: row.position as number,
    created_at: nowIso,
    updated_at: nowIso,
    id_text: id,
  };
}

const COPIED = [
  "type",
  "angle",
  "movement",
  "camera",
  "lens",
  "frame_rate",
  "aspect_ratio",
  "sound",
  "vfx",
  "description",
  "notes",
  "duration",
  "cast_members",
  "status",
  "storyboard_url",
] as const;

/** The copy of a shot in another scene: every planning field, a new place and a new ID. */
export function copiedShotRow(shot: Shot, sceneId: string, shotNumber: string, position: number): Record<string, unknown> {
  const row: Record<string, unknown> = {
    project_id: shot.project_id,
    version_id: shot.version_id,
    shotlist_scene_id: sceneId,
    shot_number: shotNumber,
    position,
  };
  for (const field of COPIED) row[field] = shot[field];
  return row;
}
