// Turns reviewed markup rows into shots of the project's active shot-list version: each row goes
// to the scene its scene number names (a missing scene is added after the last one), and the
// database gives each shot the scene's next free number, one insert at a time per scene, so
// numbers stay unique when others add shots meanwhile. Rows whose scene or shot cannot be
// written are skipped; the count of created shots is the answer.
import { positionBetween } from "@/lib/util/ordering";

import { rowSceneKey, sceneKeys, shotFields, type ReviewRow } from "../../model/markup/markupShots";
import { createCanvasShot, createScene, readScenes } from "../shotCardRows";

export async function createMarkupShots(
  projectId: string,
  rows: readonly ReviewRow[],
  onProgress: (current: number, total: number) => void,
): Promise<number> {
  const scenes = await readScenes(projectId);
  const keys = sceneKeys(scenes);
  let lastPosition = scenes.reduce<number | null>((max, scene) => (max === null || scene.position > max ? scene.position : max), null);
  let created = 0;
  for (const [index, row] of rows.entries()) {
    onProgress(index + 1, rows.length);
    const key = rowSceneKey(row);
    let scene = keys.get(key);
    if (!scene) {
      try {
        const position = positionBetween(lastPosition, null);
        scene = await createScene(projectId, { name: `Scene ${key}`, setting: "INT", time_of_day: "Day", position });
        keys.set(key, scene);
        lastPosition = position;
      } catch (error) {
        console.error("[TldrawMarkupEditor] create scene", error);
        continue;
      }
    }
    const fields = shotFields(row);
    try {
      await createCanvasShot({ projectId, sceneId: scene.id, shotNumber: "", ...fields, notes: fields.notes || null });
      created += 1;
    } catch (error) {
      console.error("[TldrawMarkupEditor] create shot", error);
    }
  }
  return created;
}
