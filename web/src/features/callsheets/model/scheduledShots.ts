// The shots of a call sheet's own schedule, in schedule order and each once.
import type { CallsheetMeta, CallsheetScheduleItem } from "./callsheetMeta";

export interface ScheduleShot {
  id: string;
  position?: number | null;
  scene_id?: string | null;
  shotlist_scene_id?: string | null;
}

interface SceneRef {
  id: string;
  name?: string | null;
  script_scene_id?: string | null;
}

export const SELECTED_SCENE_MINUTES = 30;

/** The stored schedule; without one, a half-hour item per selected scene. */
export function scheduleItemsOf(
  meta: Pick<CallsheetMeta, "schedule" | "selectedSceneIds">,
  scenes: readonly SceneRef[],
): CallsheetScheduleItem[] {
  if (meta.schedule.length > 0) return meta.schedule;
  const byId = new Map(scenes.map((scene) => [scene.id, scene]));
  return meta.selectedSceneIds.map((sceneId) => ({
    id: `scene-${sceneId}`,
    type: "scene",
    sceneId,
    label: byId.get(sceneId)?.name || "Scene",
    durationMinutes: SELECTED_SCENE_MINUTES,
  }));
}

/** A shot's scene: its shot-list scene, else the scene linked to its script scene, else that id. */
export function sceneKeyOfShot(shot: ScheduleShot, scenes: readonly SceneRef[]): string | null {
  if (shot.shotlist_scene_id) return shot.shotlist_scene_id;
  if (!shot.scene_id) return null;
  return scenes.find((scene) => scene.script_scene_id === shot.scene_id)?.id ?? shot.scene_id;
}

export function groupShotsByScene<S extends ScheduleShot>(shots: readonly S[], scenes: readonly SceneRef[]): Map<string, S[]> {
  const groups = new Map<string, S[]>();
  for (const shot of shots) {
    const key = sceneKeyOfShot(shot, scenes);
    if (key === null) continue;
    const group = groups.get(key);
    if (group) group.push(shot);
    else groups.set(key, [shot]);
  }
  // Stable: equal positions keep the input order; shots without a position go last.
  const byPosition = (a: S, b: S) => {
    const [pa, pb] = [a.position, b.position];
    if (typeof pa !== "number" || typeof pb !== "number") return (typeof pa === "number" ? 0 : 1) - (typeof pb === "number" ? 0 : 1);
    return pa - pb;
  };
  for (const [key, group] of groups) groups.set(key, [...group].sort(byPosition));
  return groups;
}

/** The hand-set order first (ids that match nothing skipped), then the rest in group order. */
export function orderShotsForItem<S extends ScheduleShot>(
  shots: readonly S[],
  itemId: string,
  sceneShotOrder: Readonly<Record<string, readonly string[]>>,
): S[] {
  const order = sceneShotOrder[itemId];
  if (!order || order.length === 0) return [...shots];
  const byId = new Map(shots.map((shot) => [shot.id, shot]));
  const first = order.flatMap((id) => {
    const shot = byId.get(id);
    return shot ? [shot] : [];
  });
  const named = new Set(first.map((shot) => shot.id));
  return [...first, ...shots.filter((shot) => !named.has(shot.id))];
}

export function shotsForScheduleItem<S extends ScheduleShot>(
  item: CallsheetScheduleItem,
  grouped: ReadonlyMap<string, readonly S[]>,
  sceneShotOrder: Readonly<Record<string, readonly string[]>>,
): S[] {
  if (!item.sceneId) return [];
  return orderShotsForItem(grouped.get(item.sceneId) ?? [], item.id, sceneShotOrder);
}

export function getScheduledShots<S extends ScheduleShot>(
  meta: Pick<CallsheetMeta, "schedule" | "selectedSceneIds" | "sceneShotOrder">,
  shots: readonly S[],
  scenes: readonly SceneRef[],
): S[] {
  const items = scheduleItemsOf(meta, scenes);
  if (items.length === 0) return [];
  const grouped = groupShotsByScene(shots, scenes);
  const byId = new Map(shots.map((shot) => [shot.id, shot]));
  const added = new Set<string>();
  const result: S[] = [];
  const add = (shot: S | undefined) => {
    if (!shot || added.has(shot.id)) return;
    added.add(shot.id);
    result.push(shot);
  };
  for (const item of items) {
    if (item.type !== "scene") continue;
    if (item.shotId) add(byId.get(item.shotId));
    else for (const shot of shotsForScheduleItem(item, grouped, meta.sceneShotOrder)) add(shot);
  }
  return result;
}
