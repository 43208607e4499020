// Shot IDs in the project's numbering style. Indexes count from 0: the scene's place in the scene
// order, the shot's place in its scene, and its place across the whole list.
import { groupBy } from "@/lib/util/groupBy";

export type ShotNumberingStyle = "usa" | "eu" | "uk";

export const SHOT_NUMBERING_STYLES: readonly { style: ShotNumberingStyle; label: string; example: string }[] = [
  { style: "usa", label: "USA", example: "1A, 1B, 2A" },
  { style: "eu", label: "Europe", example: "1.1, 1.2, 2.1" },
  { style: "uk", label: "UK", example: "1, 2, 3" },
];

const LETTERS = 26;
const SEARCH_LIMIT = 1000;

/** A, B … Z, then AA, AB … AZ, BA …: every shot of a scene keeps a distinct letter suffix. */
export function shotLetters(shotIndex: number): string {
  let rest = shotIndex;
  let letters = "";
  do {
    letters = String.fromCharCode(65 + (rest % LETTERS)) + letters;
    rest = Math.floor(rest / LETTERS) - 1;
  } while (rest >= 0);
  return letters;
}

export function normaliseNumberingStyle(style: string | null | undefined): ShotNumberingStyle {
  return style === "eu" || style === "uk" ? style : "usa";
}

export function formatShotNumber(style: string | null | undefined, sceneIndex: number, shotIndex: number, globalIndex: number): string {
  switch (normaliseNumberingStyle(style)) {
    case "eu":
      return `${sceneIndex + 1}.${shotIndex + 1}`;
    case "uk":
      return String(globalIndex + 1);
    case "usa":
      return `${sceneIndex + 1}${shotLetters(shotIndex)}`;
  }
}

/** The first ID of the scene that no shot uses yet. */
export function nextShotNumber(
  style: string | null | undefined,
  sceneIndex: number,
  usedIds: readonly (string | null | undefined)[],
  globalIndex: number,
): string {
  const used = new Set(usedIds.filter((id): id is string => !!id));
  for (let i = 0; i < SEARCH_LIMIT; i += 1) {
    const candidate = formatShotNumber(style, sceneIndex, i, globalIndex + i);
    if (!used.has(candidate)) return candidate;
  }
  return formatShotNumber(style, sceneIndex, used.size, globalIndex);
}

/** True for an empty text and for the generated forms: 12C, 4.10, 17. */
export function isStandardShotId(text: string): boolean {
  return text === "" || /^\d+[A-Z]$/.test(text) || /^\d+\.\d+$/.test(text) || /^\d+$/.test(text);
}

interface Placed {
  id: string;
  position: number;
}

const byPlace = (a: Placed, b: Placed) => a.position - b.position || (a.id < b.id ? -1 : a.id > b.id ? 1 : 0);

/**
 * The IDs a renumbering gives, as the backend writes them: scenes and their shots walked in place
 * order, every walked shot counting for the running number; shots outside the scenes are not
 * walked. With `onlyGenerated`, a shot whose ID has no generated form keeps it. Only the shots
 * whose ID changes are in the answer.
 */
export function renumberedShotIds(
  scenes: readonly Placed[],
  shots: readonly (Placed & { shotlist_scene_id: string | null; shot_number: string | null })[],
  style: string | null | undefined,
  onlyGenerated: boolean,
): Map<string, string> {
  const inScene = groupBy(shots, (shot) => shot.shotlist_scene_id);
  const changes = new Map<string, string>();
  let global = 0;
  [...scenes].sort(byPlace).forEach((scene, sceneIndex) => {
    [...(inScene.get(scene.id) ?? [])].sort(byPlace).forEach((shot, shotIndex) => {
      const generated = formatShotNumber(style, sceneIndex, shotIndex, global);
      global += 1;
      if (onlyGenerated && !isStandardShotId(shot.shot_number ?? "")) return;
      if (shot.shot_number !== generated) changes.set(shot.id, generated);
    });
  });
  return changes;
}
