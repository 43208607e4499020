// Shot-list scenes made from the parsed screenplay's scenes. Running it again adds only the
// scenes that are not in the shot list yet, so the list never holds a heading twice over.
export interface ParsedScene {
  id: string;
  heading: string | null;
  scene_number: string | null;
}

export interface GeneratedScene {
  name: string;
  setting: "INT" | "EXT";
  time_of_day: string;
  position: number;
  script_scene_id: string;
}

const TIME_OF_DAY = /[-–]\s*(DAY|NIGHT|DUSK|DAWN|MORNING|EVENING)\b/;

export function sceneName(scene: ParsedScene): string {
  const heading = (scene.heading ?? "").trim();
  return heading || `Scene ${scene.scene_number ?? ""}`.trim();
}

export function sceneSetting(name: string): "INT" | "EXT" {
  return name.toUpperCase().startsWith("EXT") ? "EXT" : "INT";
}

export function sceneTimeOfDay(name: string): string {
  const word = TIME_OF_DAY.exec(name.toUpperCase())?.[1];
  return word ? word.charAt(0) + word.slice(1).toLowerCase() : "Day";
}

const nameKey = (name: string) => name.trim().replace(/\s+/g, " ").toUpperCase();

/**
 * The scenes to insert for the parsed scenes, in script order, at their place in the script.
 * Each existing scene of the same name stands for one parsed scene, so a script that repeats a
 * heading keeps every occurrence and a second run adds nothing.
 */
export function scenesToGenerate(parsed: readonly ParsedScene[], existingNames: readonly string[]): GeneratedScene[] {
  const existing = new Map<string, number>();
  for (const name of existingNames) existing.set(nameKey(name), (existing.get(nameKey(name)) ?? 0) + 1);
  const generated: GeneratedScene[] = [];
  parsed.forEach((scene, position) => {
    const name = sceneName(scene);
    const left = existing.get(nameKey(name)) ?? 0;
    if (left > 0) {
      existing.set(nameKey(name), left - 1);
      return;
    }
    generated.push({ name, setting: sceneSetting(name), time_of_day: sceneTimeOfDay(name), position, script_scene_id: scene.id });
  });
  return generated;
}
