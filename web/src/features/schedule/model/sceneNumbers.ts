// The number a shot-list scene shows: its screenplay scene's number when it is linked to one.

export function shotSceneNumber(scene: { script_scene?: { scene_number: string | null } | null } | null | undefined): string | null {
  return scene?.script_scene?.scene_number?.trim() || null;
}

export function resolveSceneNumber(
  scene: { script_scene?: { scene_number: string | null } | null } | null | undefined,
  fallback: string,
): string {
  return shotSceneNumber(scene) ?? fallback;
}
