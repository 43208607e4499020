// The scene and shot picker of the report editor: the project's scenes with their shots, the
// search over them, and the entry a choice becomes (carrying the report's last camera settings).
import type { CameraReportShotRow, NewEntryInput } from "./cameraReports";

export interface PickerScene {
  id: string;
  name: string;
  position: number;
}

export interface PickerShot {
  id: string;
  shot_number: string | null;
  description: string | null;
  shotlist_scene_id: string | null;
  lens: string | null;
  camera: string | null;
}

export interface PickerGroup {
  scene: PickerScene;
  shots: PickerShot[];
}

export function groupPickerScenes(scenes: readonly PickerScene[], shots: readonly PickerShot[]): PickerGroup[] {
  return scenes.map((scene) => ({ scene, shots: shots.filter((shot) => shot.shotlist_scene_id === scene.id) }));
}

const holds = (value: string | null | undefined, needle: string) => (value ?? "").toLowerCase().includes(needle);

/** The scenes whose name, or one of whose shots' number or description, holds the text. */
export function searchPickerGroups(groups: readonly PickerGroup[], text: string): PickerGroup[] {
  const needle = text.trim().toLowerCase();
  if (needle === "") return [...groups];
  return groups.filter(
    ({ scene, shots }) =>
      holds(scene.name, needle) || shots.some((shot) => holds(shot.shot_number, needle) || holds(shot.description, needle)),
  );
}

const CARRIED = ["lens", "aperture", "frame_rate", "iso", "filters", "color_temp", "shutter_angle"] as const;
const ALWAYS_CARRIED = ["format", "resolution", "aspect_ratio"] as const;

/** The new entry of a picked scene or shot, filled from the report's last entry where the pick has nothing. */
export function entryFromPick(scene: PickerScene, shot: PickerShot | null, last: CameraReportShotRow | undefined): NewEntryInput {
  const entry: NewEntryInput = { scene_number: scene.name };
  if (shot) {
    entry.shot_number = shot.shot_number;
    entry.description = shot.description;
    entry.shot_id = shot.id;
    if (shot.lens) entry.lens = shot.lens;
  }
  for (const field of CARRIED) entry[field] = entry[field] || last?.[field] || null;
  for (const field of ALWAYS_CARRIED) entry[field] = last?.[field] ?? null;
  return entry;
}
