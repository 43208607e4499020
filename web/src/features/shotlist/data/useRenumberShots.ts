// Renumbering the shot list in the database: "Clean IDs" by the project's style, and changing the
// style, which renumbers the shots whose IDs have a generated form. The new IDs show at once, worked
// out here the way the backend writes them, and are put back when the backend refuses; a failure of
// either, the style's own write included, is reported.
import { useQueryClient } from "@tanstack/react-query";
import { toast } from "sonner";

import { useProjects } from "@/features/projects/data/ProjectsProvider";
import { supabase } from "@/lib/backend/supabase";
import { renumberedShotIds, type ShotNumberingStyle } from "../model/shotNumbering";
import { scenesKey, shotsKey, type Scene, type Shot } from "./shotlistRows";

const TOAST_ID = "shotlist-renumber";

export function useRenumberShots(projectId: string, versionId: string | null, currentStyle: ShotNumberingStyle) {
  const client = useQueryClient();
  const { refetchProjects } = useProjects();
  const key = shotsKey(projectId, versionId);

  // Every ID the renumbering changes, drawn before the backend is asked; undone shot by shot, so
  // a change made meanwhile to another field or shot stays.
  function showLocally(style: ShotNumberingStyle | null): () => void {
    const shots = client.getQueryData<Shot[]>(key);
    const scenes = client.getQueryData<Scene[]>(scenesKey(projectId));
    if (!shots || !scenes) return () => undefined;
    const changes = renumberedShotIds(scenes, shots, style ?? currentStyle, style !== null);
    if (changes.size === 0) return () => undefined;
    const before = new Map(shots.filter((shot) => changes.has(shot.id)).map((shot) => [shot.id, shot.shot_number]));
    void client.cancelQueries({ queryKey: key });
    client.setQueryData<Shot[]>(key, (list) =>
      list?.map((shot) => (changes.has(shot.id) ? { ...shot, shot_number: changes.get(shot.id) ?? null } : shot)),
    );
    return () =>
      client.setQueryData<Shot[]>(key, (list) =>
        list?.map((shot) =>
          before.has(shot.id) && shot.shot_number === changes.get(shot.id) ? { ...shot, shot_number: before.get(shot.id) ?? null } : shot,
        ),
      );
  }

  async function renumber(style: ShotNumberingStyle | null, texts: { running: string; done: string; none: string; failed: string }) {
    toast.loading(texts.running, { id: TOAST_ID });
    const putBack = showLocally(style);
    const { data, error } = await supabase.rpc("renumber_shotlist", { p_project_id: projectId, p_style: style });
    if (error) {
      putBack();
      toast.error(texts.failed, { id: TOAST_ID, description: error.message });
      return;
    }
    await client.invalidateQueries({ queryKey: key });
    if (style) refetchProjects();
    toast.success(Number(data) === 0 ? texts.none : texts.done, { id: TOAST_ID });
  }

  return {
    cleanIds: () =>
      renumber(null, {
        running: "Cleaning shot IDs...",
        done: "Shot IDs cleaned",
        none: "All IDs are clean",
        failed: "Failed to clean IDs",
      }),
    changeStyle: (style: ShotNumberingStyle) =>
      renumber(style, {
        running: "Updating shot IDs...",
        done: "Shot IDs updated",
        none: "Shot IDs already up to date",
        failed: "Failed to update shot IDs",
      }),
  };
}
