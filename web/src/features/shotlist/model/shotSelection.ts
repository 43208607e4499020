// Selecting shots in the table: whole scenes through their header, and "select all" that first
// grows a selection to the scenes it touches and then to everything shown.

export interface ShownScene {
  sceneId: string;
  shotIds: readonly string[];
}

/** Whether every shown shot of the scene is selected (a scene without shots never is). */
export function isSceneSelected(scene: ShownScene, selected: ReadonlySet<string>): boolean {
  return scene.shotIds.length > 0 && scene.shotIds.every((id) => selected.has(id));
}

export function toggleScene(scene: ShownScene, selected: ReadonlySet<string>): Set<string> {
  const next = new Set(selected);
  const on = !isSceneSelected(scene, selected);
  for (const id of scene.shotIds) {
    if (on) next.add(id);
    else next.delete(id);
  }
  return next;
}

export function selectAllStep(scenes: readonly ShownScene[], selected: ReadonlySet<string>): Set<string> {
  const everything = new Set(scenes.flatMap((scene) => scene.shotIds));
  if (selected.size === 0 || scenes.some((scene) => isSceneSelected(scene, selected))) return everything;
  const touched = scenes.filter((scene) => scene.shotIds.some((id) => selected.has(id)));
  return new Set(touched.flatMap((scene) => scene.shotIds));
}
