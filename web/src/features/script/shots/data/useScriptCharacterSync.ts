// Cast members for the characters of the script: 3 s after the text settles, every cue that names
// nobody in the project's cast yet is added. Works quietly; a failure is only logged. The cues are
// read from the Fountain text of the editor's document when there is one: the page text joins
// blocks with single line breaks, so cues there are found only after empty blocks.
import { useEffect, useRef } from "react";

import { useAuth } from "@/lib/auth/AuthProvider";
import { supabase } from "@/lib/backend/supabase";
import { screenplayToFountain } from "../../model/fountainWriter";
import type { ScreenplayDocument } from "../../model/screenplayDocument";
import { matchCueToCast, type CastRow } from "../model/cueMatch";
import { collectCues, cueSetKey } from "../model/scriptCues";

export const CHARACTER_SYNC_DELAY_MS = 3_000;

async function createMissingCast(projectId: string, cues: readonly string[]): Promise<void> {
  const { data, error } = await supabase.from("project_cast").select("id, character_name").eq("project_id", projectId);
  if (error) throw new Error(error.message);
  const cast = (data ?? []) as CastRow[];
  const missing = cues.filter((cue) => {
    const match = matchCueToCast(cue, cast);
    if (match.status === "ambiguous") {
      console.warn(
        "[useScriptCharacterSync] ambiguous cue, skipping auto-create:",
        cue,
        match.candidates.map((row) => row.character_name),
      );
    }
    return match.status === "none";
  });
  if (!missing.length) return;
  const upserted = await supabase.from("project_cast").upsert(
    missing.map((character_name) => ({ project_id: projectId, character_name })),
    { onConflict: "project_id,character_name_norm", ignoreDuplicates: true },
  );
  if (upserted.error) throw new Error(upserted.error.message);
}

/** `text` is the page's script text where the user may edit it in a project, else empty. */
export function useScriptCharacterSync(projectId: string | null, text: string, document: ScreenplayDocument | null = null): void {
  const signedIn = useAuth().user !== null;
  const handled = useRef<string | null>(null);

  useEffect(() => {
    if (!projectId || !signedIn) return;
    const timer = setTimeout(() => {
      const cues = collectCues(document ? screenplayToFountain(document) : text);
      const key = `${projectId}\n${cueSetKey(cues)}`;
      if (!cues.length || key === handled.current) return;
      handled.current = key;
      createMissingCast(projectId, cues).catch((error: unknown) => console.warn("[useScriptCharacterSync] cast not updated:", error));
    }, CHARACTER_SYNC_DELAY_MS);
    return () => clearTimeout(timer);
  }, [projectId, text, document, signedIn]);
}
