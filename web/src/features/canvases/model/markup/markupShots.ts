// Shots proposed from a markup: the review rows made from the extractor's answer, the scenes
// they go to, and the shot each becomes.
export interface ReviewRow {
  scene_number: string;
  shot_type: string;
  description: string;
  camera: string;
  lens: string;
  movement: string;
  notes: string;
  selected: boolean;
}

export const REVIEW_TEXT_FIELDS = ["scene_number", "shot_type", "description", "camera", "lens", "movement", "notes"] as const;
export type ReviewTextField = (typeof REVIEW_TEXT_FIELDS)[number];

export const MAX_PAGES_PER_RUN = 20;

const text = (value: unknown) => (typeof value === "string" ? value : "");

export function toReviewRows(shots: unknown): ReviewRow[] {
  if (!Array.isArray(shots)) return [];
  return shots.map((shot: unknown) => {
    const fields = (shot && typeof shot === "object" ? shot : {}) as Record<string, unknown>;
    const row = { selected: true } as ReviewRow;
    for (const field of REVIEW_TEXT_FIELDS) row[field] = text(fields[field]);
    return row;
  });
}

export const countWord = (count: number, one: string, many: string) => `${count} ${count === 1 ? one : many}`;

export interface SceneRow {
  id: string;
  name: string;
  position: number;
}

/** Each scene's key: its name's leading number with an optional letter, else its place from 1; a later scene takes a key over. */
export function sceneKeys(scenes: readonly SceneRow[]): Map<string, SceneRow> {
  const keys = new Map<string, SceneRow>();
  scenes.forEach((scene, index) => {
    const match = /^(\d+[A-Z]?)/i.exec(scene.name.trim());
    keys.set(match?.[1] ? match[1].toUpperCase() : String(index + 1), scene);
  });
  return keys;
}

export const rowSceneKey = (row: Pick<ReviewRow, "scene_number">) => row.scene_number.trim().toUpperCase() || "1";

export interface MarkupShotFields {
  description: string;
  type: string;
  angle: string;
  movement: string;
  camera: string;
  lens: string;
  notes: string;
  status: "planned";
}

/** A reviewed row as the shot it becomes: texts trimmed, a blank type a close-up, a blank movement static. */
export function shotFields(row: ReviewRow): MarkupShotFields {
  return {
    description: row.description.trim(),
    type: row.shot_type.trim() || "Close Up",
    angle: "Eye level",
    movement: row.movement.trim() || "Static",
    camera: row.camera.trim(),
    lens: row.lens.trim(),
    notes: row.notes.trim(),
    status: "planned",
  };
}
