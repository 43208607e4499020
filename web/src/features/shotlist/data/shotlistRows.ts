// The rows of the shot list as the page reads them, and their query keys.

export interface Scene {
  id: string;
  project_id: string;
  name: string;
  setting: string;
  time_of_day: string;
  position: number;
  page_eighths: number | null;
  story_day: string | null;
  location_name: string | null;
  address: string | null;
  lat: number | null;
  lon: number | null;
  script_scene_id: string | null;
  script_scene: { scene_number: string | null } | null;
}

export interface Shot {
  id: string;
  project_id: string;
  version_id: string | null;
  shotlist_scene_id: string | null;
  scene_id: string | null;
  shot_number: string | null;
  type: string | null;
  angle: string | null;
  movement: string | null;
  camera: string | null;
  lens: string | null;
  frame_rate: string | null;
  aspect_ratio: string | null;
  sound: boolean;
  vfx: boolean;
  description: string | null;
  notes: string | null;
  duration: string | number | null;
  cast_members: string | null;
  status: string;
  completed_at: string | null;
  storyboard_url: string | null;
  /** The editable sketch behind a drawn storyboard; not in the list's reads, only written. */
  storyboard_snapshot?: unknown;
  position: number;
  created_at: string;
  updated_at: string;
  id_text: string | null;
}

export interface ShotlistVersion {
  id: string;
  project_id: string;
  label: string | null;
  is_active: boolean;
  snapshot_data: { scenes?: Scene[]; shots?: Shot[]; saved_at?: string } | Record<string, never>;
  created_at: string;
}

export const SCENE_COLUMNS = "*, script_scene:script_scenes!scenes_script_scene_id_fkey(scene_number)";
export const SHOT_COLUMNS =
  "id, project_id, scene_id, shot_number, type, status, duration, description, created_at, completed_at, camera, lens, version_id, shotlist_scene_id, angle, movement, notes, cast_members, position, storyboard_url, updated_at, id_text, frame_rate, aspect_ratio, sound, vfx";

export const UNASSIGNED = "unassigned";

export const scenesKey = (projectId: string) => ["scenes", projectId] as const;
export const shotsKey = (projectId: string, versionId: string | null) => ["shotlist-shots", projectId, versionId] as const;
export const versionKey = (projectId: string) => ["shotlist-version", projectId] as const;
export const allVersionsKey = (projectId: string) => ["shotlist-versions-all", projectId] as const;
export const customFieldsKey = (projectId: string) => ["custom-fields", projectId] as const;
export const customFieldValuesKey = (projectId: string) => ["custom-field-values", projectId] as const;
export const sharesKey = (projectId: string) => ["shotlist-shares", projectId] as const;
export const coverageKey = (projectId: string) => ["coverage-tracker", projectId] as const;

/** The shots of each scene in list order; shots without a scene under "unassigned". */
// Given the grouping before a change, a scene whose shots are all the same objects in the same
// order keeps its list, so only the scenes a change touched are drawn again.
export function groupShotsByScene(shots: readonly Shot[], previous: Record<string, Shot[]> = {}): Record<string, Shot[]> {
  const groups: Record<string, Shot[]> = {};
  for (const shot of shots) (groups[shot.shotlist_scene_id ?? UNASSIGNED] ??= []).push(shot);
  for (const [sceneId, list] of Object.entries(groups)) {
    const before = previous[sceneId];
    if (before?.length === list.length && before.every((shot, index) => shot === list[index])) groups[sceneId] = before;
  }
  return groups;
}

export const byPosition = <T extends { position: number }>(rows: readonly T[]) => [...rows].sort((a, b) => a.position - b.position);

export function failOn(error: { message: string } | null): void {
  if (error) throw new Error(error.message);
}
