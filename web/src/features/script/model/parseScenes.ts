// The scene list of a plain screenplay text, read line by line as the overview's figures count it.
// Jumps and links use the editor's elements instead (scriptElements).
import { classifyScript } from "./parseFountain";
import { FOUNTAIN_SCENE_NUMBER } from "./sceneHeading";

export interface SceneListEntry {
  heading: string;
  location: string;
  timeOfDay: string | null;
  elementIndex: number;
}

export function parseScenes(text: string): SceneListEntry[] {
  const scenes: SceneListEntry[] = [];
  classifyScript(text).forEach((block, elementIndex) => {
    if (block.type !== "scene-heading") return;
    // The heading as written, a leading scene number included; the number Fountain keeps at the
    // end ("INT. HALL #4#") is the text's notation for the heading's own number, not its words.
    const heading = block.line.replace(FOUNTAIN_SCENE_NUMBER, "");
    const at = heading.lastIndexOf(" - ");
    if (at < 0) {
      scenes.push({ heading, location: heading, timeOfDay: null, elementIndex });
      return;
    }
    const timeOfDay = heading.slice(at + 3).trim();
    scenes.push({ heading, location: heading.slice(0, at).trim(), timeOfDay: timeOfDay || null, elementIndex });
  });
  return scenes;
}
