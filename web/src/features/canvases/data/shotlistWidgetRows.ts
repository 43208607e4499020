// The rows the shot list widget shows and the shots it adds: the project's shots (or one scene's)
// by position, its scenes, and the active version, which decides which shots are shown.
import { supabase } from "@/lib/backend/supabase";
import { failOn } from "@/features/shotlist/data/shotlistRows";

import { createCanvasShot, readActiveVersionId, type PickerShot } from "./shotCardRows";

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

/**
 * A new planned close-up at the end of the scene. Its number is the scene's next free one in the
 * project's numbering style, chosen by the database as it inserts the row, so two people adding a
 * shot at once never get the same number.
 */
export async function addWidgetShot(projectId: string, sceneId: string): Promise<void> {
  await createCanvasShot({
    projectId,
    sceneId,
    shotNumber: "",
    type: "Close Up",
    status: "planned",
    description: "",
    lens: "",
    camera: "",
    movement: "Static",
    angle: "Eye level",
    notes: null,
  });
}
