// The shot-list rows a canvas reads and writes: one shot for a card, the scenes of the project,
// the active version, the values its shots use, and the writes a card makes. Every change of a project's shots refetches
// the queries under its key, so a card follows the shot list live.
import { useQuery } from "@tanstack/react-query";
import { useMemo } from "react";

import { supabase } from "@/lib/backend/supabase";
import { useRealtimeRoom } from "@/lib/realtime/useRealtimeRoom";
import { failOn } from "@/features/shotlist/data/shotlistRows";

import { shotSuggestions, type ShotFieldValues, type ShotSuggestions } from "../model/shotSuggestions";

export interface CardShot {
  id: string;
  shot_number: string | null;
  type: string | null;
  description: string | null;
  lens: string | null;
  camera: string | null;
  movement: string | null;
  angle: string | null;
  notes: string | null;
  cast_members: string | null;
  status: string | null;
  storyboard_url: string | null;
  duration: string | number | null;
  shotlist_scene_id: string | null;
  version_id: string | null;
}

export interface CardScene {
  id: string;
  name: string;
  setting: string | null;
  time_of_day: string | null;
  position: number;
  script_scene: { scene_number: string | null } | null;
}

export interface PickerShot {
  id: string;
  shotlist_scene_id: string | null;
  version_id: string | null;
  shot_number: string | null;
  type: string | null;
  description: string | null;
}

const SHOT_FIELDS =
  "id, shot_number, type, description, lens, camera, movement, angle, notes, cast_members, status, storyboard_url, duration, shotlist_scene_id, version_id";
const SCENE_FIELDS = "id, name, setting, time_of_day, position, script_scene:script_scenes(scene_number)";

export const canvasShotsKey = (projectId: string) => ["canvas-shots", projectId] as const;

/** Keeps every canvas query of the project's shots fresh while the canvas is open. */
export function useCanvasShotsLive(projectId: string): void {
  useRealtimeRoom("shots", [canvasShotsKey(projectId)], projectId ? `project_id=eq.${projectId}` : null);
}

/** The shot a card shows, or null when it is gone. */
export async function readCardShot(shotId: string): Promise<CardShot | null> {
  const { data, error } = await supabase.from("shots").select(SHOT_FIELDS).eq("id", shotId).maybeSingle();
  if (error) console.error("[ShotCardWidget] fetch failed", error);
  failOn(error);
  return (data ?? null) as CardShot | null;
}

export function useCardShot(projectId: string, shotId: string | null) {
  return useQuery({
    queryKey: [...canvasShotsKey(projectId), "shot", shotId],
    enabled: !!projectId && !!shotId,
    queryFn: () => readCardShot(shotId as string),
  });
}

/** What a card's camera fields suggest for the project; the presets alone when its shots cannot be read. */
export function useShotSuggestions(projectId: string): ShotSuggestions {
  const values = useQuery({
    queryKey: [...canvasShotsKey(projectId), "values"],
    enabled: !!projectId,
    queryFn: async () => {
      const { data, error } = await supabase.from("shots").select("lens, camera, movement, angle").eq("project_id", projectId);
      if (error) console.error("[ShotCardWidget] load project values failed", error);
      return (data ?? []) as ShotFieldValues[];
    },
  });
  return useMemo(() => shotSuggestions(values.data ?? []), [values.data]);
}

export async function readScenes(projectId: string): Promise<CardScene[]> {
  const { data, error } = await supabase.from("scenes").select(SCENE_FIELDS).eq("project_id", projectId).order("position");
  failOn(error);
  return (data ?? []) as unknown as CardScene[];
}

export function useCardScenes(projectId: string) {
  return useQuery({
    queryKey: ["canvas-scenes", projectId],
    enabled: !!projectId,
    queryFn: () =>
      readScenes(projectId).catch((failure: unknown) => {
        console.error("[ShotCardWidget] load scenes failed", failure);
        throw failure;
      }),
  });
}

export async function readActiveVersionId(projectId: string): Promise<string | null> {
  const { data, error } = await supabase.from("shotlist_versions").select("id").eq("project_id", projectId).eq("is_active", true).limit(1);
  failOn(error);
  return (data?.[0]?.id as string | undefined) ?? null;
}

/** The project's shots as the picker lists them, by position, with the version rule applied. */
export async function readPickerShots(projectId: string): Promise<{ scenes: CardScene[]; shots: PickerShot[] }> {
  const [version, scenes, shots] = await Promise.all([
    readActiveVersionId(projectId).catch(() => null),
    readScenes(projectId),
    supabase
      .from("shots")
      .select("id, shotlist_scene_id, version_id, shot_number, type, description")
      .eq("project_id", projectId)
      .order("position"),
  ]);
  failOn(shots.error);
  const rows = (shots.data ?? []) as PickerShot[];
  return { scenes, shots: version ? rows.filter((shot) => !shot.version_id || shot.version_id === version) : rows };
}

export async function readNumberingContext(projectId: string, sceneId: string) {
  const [versionId, project] = await Promise.all([
    readActiveVersionId(projectId),
    supabase.from("projects").select("shot_numbering_style").eq("id", projectId).maybeSingle(),
  ]);
  failOn(project.error);
  let sceneShots = supabase.from("shots").select("shot_number").eq("shotlist_scene_id", sceneId);
  let count = supabase.from("shots").select("id", { count: "exact", head: true }).eq("project_id", projectId);
  if (versionId) {
    sceneShots = sceneShots.eq("version_id", versionId);
    count = count.eq("version_id", versionId);
  }
  const [used, total] = await Promise.all([sceneShots, count]);
  failOn(used.error);
  failOn(total.error);
  return {
    style: (project.data?.shot_numbering_style as string | null) ?? "usa",
    used: (used.data ?? []).map((row) => row.shot_number as string | null),
    count: total.count ?? 0,
  };
}

export async function updateShot(shotId: string, fields: Partial<CardShot>): Promise<void> {
  const { error } = await supabase.from("shots").update(fields).eq("id", shotId);
  failOn(error);
}

export async function deleteShot(shotId: string): Promise<void> {
  const { error } = await supabase.from("shots").delete().eq("id", shotId);
  failOn(error);
}

export interface NewCanvasShot {
  projectId: string;
  sceneId: string;
  shotNumber: string;
  type: string;
  status: string;
  description: string;
  lens: string;
  camera: string;
  movement: string;
  angle: string;
  notes: string | null;
}

/**
 * Inserts the shot; the database keeps the proposed number unless the scene already uses it. The
 * shot starts without a storyboard: a picture on the card reaches it afterwards as a copy in
 * storyboard storage, through the card's claim.
 */
export async function createCanvasShot(shot: NewCanvasShot): Promise<{ id: string; shot_number: string }> {
  const { data, error } = await supabase.rpc("create_canvas_shot", {
    p_project_id: shot.projectId,
    p_scene_id: shot.sceneId,
    p_shot_number: shot.shotNumber,
    p_type: shot.type,
    p_status: shot.status,
    p_description: shot.description,
    p_lens: shot.lens,
    p_camera: shot.camera,
    p_movement: shot.movement,
    p_angle: shot.angle,
    p_notes: shot.notes,
  });
  failOn(error);
  const row = (data as { id: string; shot_number: string }[] | null)?.[0];
  if (!row) throw new Error("Insert returned no row");
  return row;
}

export async function createScene(projectId: string, fields: { name: string; setting: string; time_of_day: string; position: number }) {
  const { data, error } = await supabase
    .from("scenes")
    .insert({ project_id: projectId, ...fields })
    .select("id, name, setting, time_of_day, position")
    .maybeSingle();
  failOn(error);
  if (!data) throw new Error("Insert returned no row");
  return { ...(data as Omit<CardScene, "script_scene">), script_scene: null } as CardScene;
}
