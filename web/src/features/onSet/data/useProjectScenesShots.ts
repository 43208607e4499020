// The project's scenes and shots for the report editor's picker.
import { useQuery } from "@tanstack/react-query";

import { supabase } from "@/lib/backend/supabase";
import { groupPickerScenes, type PickerScene, type PickerShot } from "../model/shotPicker";
import { projectScenesShotsKey } from "./cameraReportKeys";
import { throwOn } from "./cameraReportReads";

async function readScenesShots(projectId: string) {
  const [scenes, shots] = await Promise.all([
    supabase.from("scenes").select("id, name, position").eq("project_id", projectId).order("position"),
    supabase
      .from("shots")
      .select("id, shot_number, description, shotlist_scene_id, lens, camera")
      .eq("project_id", projectId)
      .order("position"),
  ]);
  throwOn(scenes.error);
  throwOn(shots.error);
  return groupPickerScenes((scenes.data ?? []) as PickerScene[], (shots.data ?? []) as PickerShot[]);
}

export function useProjectScenesShots(projectId: string, enabled: boolean) {
  return useQuery({
    queryKey: projectScenesShotsKey(projectId),
    enabled: enabled && projectId !== "",
    queryFn: () => readScenesShots(projectId),
  });
}
