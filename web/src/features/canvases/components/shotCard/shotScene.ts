// What a shot card shows of its shot's scene, and the shot record a draft card shows.
import type { CardScene, CardShot } from "../../data/shotCardRows";
import { sceneLabel } from "../../model/shotCard";
import { sceneNumber, type DraftShot } from "./ShotCardCreateForm";

/** The scene pill's label and the time of day of the scene the shot sits in (nulls when unknown). */
export function shotScene(scenes: readonly CardScene[], sceneId: string | null): { label: string | null; timeOfDay: string | null } {
  const index = scenes.findIndex((scene) => scene.id === sceneId);
  const scene = index >= 0 ? scenes[index]! : null;
  return scene
    ? { label: sceneLabel(scene.setting, sceneNumber(scene, index), scene.name), timeOfDay: scene.time_of_day }
    : { label: null, timeOfDay: null };
}

export const draftRecord = (draft: DraftShot): CardShot => ({
  ...draft,
  id: "draft",
  status: draft.status || "planned",
  cast_members: null,
  storyboard_url: null,
  duration: null,
  shotlist_scene_id: null,
  version_id: null,
});
