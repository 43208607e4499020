// Shot-list scenes from the project's parsed script. Scenes already generated from the same
// heading are skipped, so running it twice adds nothing.
import { useState } from "react";

import { toast } from "@/lib/toast/toastStore";
import { useProjectScriptLiveSync } from "../../data/useProjectScriptLiveSync";
import { scenesToGenerate } from "../model/sceneGeneration";
import { insertGeneratedScenes, readParsedScenes, readScenes } from "./shotListRows";
import { messageOr } from "./useShotScenes";

export const NOTHING_NEW_TEXT = "Every scene of the script is already in the shot list";

export function useSceneGeneration(projectId: string, onGenerated: () => Promise<unknown>) {
  const { script, parseScript } = useProjectScriptLiveSync(projectId);
  const [generating, setGenerating] = useState(false);
  const text = script?.raw_content ?? "";

  const generate = async () => {
    if (!script || !text.trim()) {
      toast({ title: "No script content to generate scenes from", variant: "destructive" });
      return;
    }
    setGenerating(true);
    try {
      if (!script.scenes.length) await parseScript({ content: text, format: "fountain", scriptId: script.id });
      const parsed = await readParsedScenes(script.id);
      if (!parsed.length) throw new Error("No scenes found in the parsed script");
      const existing = await readScenes(projectId);
      const scenes = scenesToGenerate(
        parsed,
        existing.map((scene) => scene.name),
      );
      if (!scenes.length) {
        toast({ title: NOTHING_NEW_TEXT });
        return;
      }
      try {
        await insertGeneratedScenes(projectId, scenes);
      } finally {
        await onGenerated();
      }
      toast({ title: `Generated ${scenes.length} scenes from script` });
    } catch (error) {
      toast({ title: messageOr(error, "Failed to generate scenes"), variant: "destructive" });
    } finally {
      setGenerating(false);
    }
  };

  return { scriptId: script?.id ?? null, canGenerate: text.trim() !== "", generating, generate };
}
