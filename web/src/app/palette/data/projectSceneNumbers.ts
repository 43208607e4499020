// Scene numbers for search results: a scene's 1-based place in its project's order, kept per
// project for a minute (a failed read too, as no numbers, so a broken read is not retried on
// every keystroke).
import { supabase } from "@/lib/backend/supabase";
import { NO_SCENE_NUMBERS, type SceneNumbers } from "../model/buildSearchItems";

const TTL_MS = 60_000;
const cache = new Map<string, { at: number; numbers: Promise<SceneNumbers> }>();

export function sceneNumbersOf(rows: readonly { id: string; position: number }[]): SceneNumbers {
  const byId = new Map<string, number>();
  const byPosition = new Map<number, number>();
  rows.forEach((row, index) => {
    byId.set(row.id, index + 1);
    if (!byPosition.has(row.position)) byPosition.set(row.position, index + 1);
  });
  return { byId, byPosition };
}

async function readSceneNumbers(projectId: string): Promise<SceneNumbers> {
  const { data, error } = await supabase
    .from("scenes")
    .select("id, position")
    .eq("project_id", projectId)
    .order("position", { ascending: true });
  if (error || !data) return NO_SCENE_NUMBERS;
  return sceneNumbersOf(data as { id: string; position: number }[]);
}

export function projectSceneNumbers(projectId: string, now: number = Date.now()): Promise<SceneNumbers> {
  const hit = cache.get(projectId);
  if (hit && now - hit.at < TTL_MS) return hit.numbers;
  const numbers = readSceneNumbers(projectId).catch(() => NO_SCENE_NUMBERS);
  cache.set(projectId, { at: now, numbers });
  return numbers;
}
