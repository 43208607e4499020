// The shot-list rows the script workspace reads and writes when it turns script text into shots.
import { supabase } from "@/lib/backend/supabase";
import { positionBetween } from "@/lib/util/ordering";
import type { GeneratedScene, ParsedScene } from "../model/sceneGeneration";

export interface SceneOption {
  id: string;
  name: string;
  position: number;
}

export const scenesForShotCreateKey = (projectId: string) => ["scenes-for-shot-create", projectId] as const;
export const sceneShotNumbersKey = (projectId: string, versionId: string | null, sceneId: string | null) =>
  ["scene-shot-numbers", projectId, versionId, sceneId] as const;

const fail = (error: { message: string } | null) => {
  if (error) throw new Error(error.message);
};

export async function readScenes(projectId: string): Promise<SceneOption[]> {
  const { data, error } = await supabase.from("scenes").select("id, name, position").eq("project_id", projectId).order("position");
  fail(error);
  return (data ?? []) as SceneOption[];
}

export async function readSceneShotNumbers(projectId: string, versionId: string, sceneId: string): Promise<(string | null)[]> {
  const { data, error } = await supabase
    .from("shots")
    .select("shot_number")
    .eq("project_id", projectId)
    .eq("version_id", versionId)
    .eq("shotlist_scene_id", sceneId);
  fail(error);
  return (data ?? []).map((row) => row.shot_number as string | null);
}

export async function insertScene(projectId: string, name: string, lastPosition: number | null): Promise<SceneOption> {
  const { data, error } = await supabase
    .from("scenes")
    .insert({ project_id: projectId, name, setting: "INT", time_of_day: "Day", position: positionBetween(lastPosition, null) })
    .select("id, name, position")
    .single();
  fail(error);
  return data as SceneOption;
}

export async function readParsedScenes(scriptId: string): Promise<ParsedScene[]> {
  const { data, error } = await supabase
    .from("script_scenes")
    .select("id, heading, scene_number, order_index")
    .eq("script_id", scriptId)
    .order("order_index");
  fail(error);
  return (data ?? []) as ParsedScene[];
}

/** Inserts the scenes one by one in order; a failure stops there and keeps the ones before it. */
export async function insertGeneratedScenes(projectId: string, scenes: readonly GeneratedScene[]): Promise<void> {
  for (const scene of scenes) {
    const { error } = await supabase.from("scenes").insert({ project_id: projectId, ...scene });
    fail(error);
  }
}

export interface NewShot {
  projectId: string;
  versionId: string;
  sceneId: string;
  description: string;
  tag: string;
  /** The project's script the link points into, and where in it the selection starts. */
  scriptId: string | null;
  elementIndex: number | null;
}

export interface CreatedShot {
  id: string;
  shot_number: string | null;
}

const BEAT_LABEL_LENGTH = 200;

export async function insertShot(shot: NewShot): Promise<CreatedShot> {
  const last = await supabase
    .from("shots")
    .select("position")
    .eq("project_id", shot.projectId)
    .eq("version_id", shot.versionId)
    .eq("shotlist_scene_id", shot.sceneId)
    .order("position", { ascending: false })
    .limit(1)
    .maybeSingle();
  fail(last.error);
  const tag = shot.tag.trim();
  const { data, error } = await supabase
    .from("shots")
    .insert({
      project_id: shot.projectId,
      version_id: shot.versionId,
      shotlist_scene_id: shot.sceneId,
      description: shot.description,
      position: positionBetween((last.data?.position as number | undefined) ?? null, null),
      status: "planned",
      type: "Close Up",
      angle: "Eye level",
      movement: "Static",
      ...(tag ? { shot_number: tag } : {}),
    })
    .select("id, shot_number")
    .single();
  fail(error);
  return data as CreatedShot;
}

/** The shot's link into the script; a link that cannot be written leaves the shot as it is. */
export async function insertScriptLink(shot: NewShot, shotId: string): Promise<void> {
  const { error } = await supabase.from("shot_script_links").insert({
    project_id: shot.projectId,
    shot_id: shotId,
    script_id: shot.scriptId,
    script_block_id: null,
    link_type: "dock",
    start_char: shot.elementIndex,
    end_char: shot.elementIndex,
    beat_label: shot.description.trim().slice(0, BEAT_LABEL_LENGTH),
  });
  if (error) console.warn("[shots] the shot's script link was not saved:", error.message);
}
