// What part of the screenplay an export holds: all of it, one character's sides (every scene in
// which the character speaks, under its own scene number) or the text the user selected.
import { blocksToFountain } from "../model/blocksToFountain";
import { classifyScript, parseFountain, type ScriptBlock } from "../model/parseFountain";
import { FOUNTAIN_SCENE_NUMBER, splitSceneNumber } from "../model/sceneHeading";

export const EXPORT_SCOPES = ["full", "character-sides", "selection"] as const;
export type ExportScope = (typeof EXPORT_SCOPES)[number];

export const NO_CHARACTER_CHOSEN = "Select a character for the sides";
export const NOTHING_SELECTED = "Select the text to export in the script first";

/** The speakers of the text, each once and in order, without extensions such as (V.O.). */
export function scriptCharacters(text: string): string[] {
  const names = parseFountain(text)
    .filter((block) => block.type === "character")
    .map((block) => block.content.replace(/\([^)]*\)/g, "").trim())
    .filter(Boolean);
  return [...new Set(names)].sort((a, b) => a.localeCompare(b));
}

interface Scene {
  blocks: ScriptBlock[];
  speakers: Set<string>;
}

// Each heading keeps the number it prints with in the whole script: its own, else its position.
function numberedScenes(text: string): Scene[] {
  const scenes: Scene[] = [{ blocks: [], speakers: new Set() }];
  let position = 0;
  for (const block of classifyScript(text)) {
    const { line, ...element } = block;
    if (element.type === "scene-heading") {
      position += 1;
      const number = splitSceneNumber(line).sceneNumber ?? String(position);
      const content = FOUNTAIN_SCENE_NUMBER.test(element.content) ? element.content : `${element.content} #${number}#`;
      scenes.push({ blocks: [{ ...element, content }], speakers: new Set() });
      continue;
    }
    const scene = scenes[scenes.length - 1]!;
    scene.blocks.push(element);
    if (element.type === "character") scene.speakers.add(element.content.replace(/\([^)]*\)/g, "").trim());
  }
  return scenes;
}

export function characterSides(text: string, character: string): string {
  const name = character.trim();
  if (!name) throw new Error(NO_CHARACTER_CHOSEN);
  const scenes = numberedScenes(text).filter((scene) => scene.speakers.has(name));
  if (!scenes.length) throw new Error(`${name} has no lines in this script`);
  return blocksToFountain(scenes.flatMap((scene) => scene.blocks));
}

export interface ScopeChoice {
  scope: ExportScope;
  selectedCharacter: string;
}

/** The text the export holds; throws with the user's sentence when the scope gives nothing. */
export function scopedScriptText(text: string, choice: ScopeChoice, selectionText: () => string): string {
  switch (choice.scope) {
    case "character-sides":
      return characterSides(text, choice.selectedCharacter);
    case "selection": {
      const selected = selectionText();
      if (!selected.trim()) throw new Error(NOTHING_SELECTED);
      return selected;
    }
    default:
      return text;
  }
}
