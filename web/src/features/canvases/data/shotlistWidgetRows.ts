// The rows the shot list widget shows and the shots it adds: the project's shots (or one scene's)
// by position, its scenes, and the active version, which decides which shots are shown.
import { supabase } from "@/lib/backend/supabase";
import { positionBetween } from "@/lib/util/ordering";
import { failOn } from "@/features/shotlist/data/shotlistRows";

import { readActiveVersionId, type PickerShot } from "./shotCardRows";

export interface WidgetShot extends PickerShot {
  project_id: string;
  position: number | null;
}

export interface WidgetScene {
  id: string;
  name: string;
  position: number;
}

export interface WidgetRows {
  versionId: string | null;
  scenes: WidgetScene[];
  shots: WidgetShot[];
}

export const NO_ACTIVE_VERSION = "No active shotlist version. Create one in the Shotlist page first.";

export async function readWidgetRows(projectId: string, sceneId: string | null): Promise<WidgetRows> {
  let shotsQuery = supabase
    .from("shots")
    .select("id, project_id, shotlist_scene_id, version_id, shot_number, type, description, position")
    .eq("project_id", projectId)
    .order("position");
  if (sceneId) shotsQuery = shotsQuery.eq("shotlist_scene_id", sceneId);
  const [versionId, shots, scenes] = await Promise.all([
    readActiveVersionId(projectId),
    shotsQuery,
    supabase.from("scenes").select("id, name, position").eq("project_id", projectId).order("position"),
  ]);
  failOn(shots.error);
  failOn(scenes.error);
  const rows = (shots.data ?? []) as WidgetShot[];
  return {
    versionId,
    scenes: (scenes.data ?? []) as WidgetScene[],
    shots: versionId ? rows.filter((shot) => !shot.version_id || shot.version_id === versionId) : rows,
  };
}

/** A new planned close-up at the end of the scene, numbered after the scene's shots shown. */
export async function addWidgetShot(projectId: string, versionId: string, sceneId: string, sceneShots: readonly WidgetShot[]) {
  const highest = sceneShots.reduce<number | null>(
    (max, shot) => (shot.position !== null && (max === null || shot.position > max) ? shot.position : max),
    null,
  );
  const { error } = await supabase.from("shots").insert({
    project_id: projectId,
    version_id: versionId,
    shotlist_scene_id: sceneId,
    shot_number: String(sceneShots.length + 1),
    status: "planned",
    type: "Close Up",
    angle: "Eye level",
    movement: "Static",
    position: positionBetween(highest, null),
  });
  failOn(error);
}
