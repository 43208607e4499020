// What part of the screenplay an export holds: all of it, one character's sides (every scene in
// which the character speaks, under its own scene number) or the text the user selected.
import { blockIndexOfElement, topLevelTexts } from "../model/elementIndex";
import { fountainToScreenplay } from "../model/fountainReader";
import { screenplayToFountain } from "../model/fountainWriter";
import { documentScenes } from "../model/scriptElements";
import { plainText, type ScreenplayDocument, type ScreenplayNode } from "../model/screenplayDocument";

export const EXPORT_SCOPES = ["full", "character-sides", "selection"] as const;
export type ExportScope = (typeof EXPORT_SCOPES)[number];

export const NO_CHARACTER_CHOSEN = "Select a character for the sides";
export const NOTHING_SELECTED = "Select the text to export in the script first";

// The names that speak in a block: its cue, or the cues of a dual dialogue's columns.
function speakersOf(node: ScreenplayNode): string[] {
  if (node.type === "character") return [plainText(node).trim()].filter(Boolean);
  return node.type === "dualDialogue" || node.type === "dualDialogueColumn" ? (node.content ?? []).flatMap(speakersOf) : [];
}

/** The speakers of the text, each once and in order, without extensions such as (V.O.). */
export function scriptCharacters(text: string): string[] {
  const names = fountainToScreenplay(text).content.flatMap(speakersOf);
  return [...new Set(names)].sort((a, b) => a.localeCompare(b));
}

interface Scene {
  nodes: ScreenplayNode[];
  speakers: Set<string>;
}

// Each heading keeps the number the script page shows it with: its own, else its position.
function numberedScenes(document: ScreenplayDocument): Scene[] {
  const texts = topLevelTexts(document);
  const numbers = new Map(documentScenes(document).map((scene) => [blockIndexOfElement(texts, scene.elementIndex), scene.number]));
  const scenes: Scene[] = [{ nodes: [], speakers: new Set() }];
  document.content.forEach((node, index) => {
    const number = numbers.get(index);
    if (number !== undefined) {
      scenes.push({ nodes: [{ ...node, attrs: { ...node.attrs, sceneNumber: number } }], speakers: new Set() });
      return;
    }
    const scene = scenes[scenes.length - 1]!;
    scene.nodes.push(node);
    for (const name of speakersOf(node)) scene.speakers.add(name);
  });
  return scenes;
}

export function characterSides(text: string, character: string): string {
  const name = character.trim();
  if (!name) throw new Error(NO_CHARACTER_CHOSEN);
  const scenes = numberedScenes(fountainToScreenplay(text)).filter((scene) => scene.speakers.has(name));
  if (!scenes.length) throw new Error(`${name} has no lines in this script`);
  return screenplayToFountain({ type: "doc", content: scenes.flatMap((scene) => scene.nodes) });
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
