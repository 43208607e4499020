// "Duplicate scene": a new scene after the last one with the source's setting and time of day, and
// a copy of every shot with all its planning fields, numbered in the project's style.
import type { QueryClient } from "@tanstack/react-query";
import { toast } from "sonner";

import { supabase } from "@/lib/backend/supabase";
import { POSITION_GAP } from "@/lib/util/ordering";
import { formatShotNumber } from "../model/shotNumbering";
import { copiedShotRow } from "./shotDrafts";
import { failOn, shotsKey, type Scene, type Shot } from "./shotlistRows";

export async function duplicateScene(
  client: QueryClient,
  input: {
    source: Scene;
    sourceShots: readonly Shot[];
    addScene: (scene: { name: string; setting: string; time_of_day: string }) => Promise<Scene>;
    sceneCount: number;
    shotsBefore: number;
    style: string;
    versionId: string | null;
  },
): Promise<void> {
  const copy = await input.addScene({
    name: `${input.source.name} (Copy)`,
    setting: input.source.setting || "INT",
    time_of_day: input.source.time_of_day || "Day",
  });
  if (input.sourceShots.length === 0) return;
  const rows = input.sourceShots.map((shot, index) =>
    copiedShotRow(
      shot,
      copy.id,
      formatShotNumber(input.style, input.sceneCount, index, input.shotsBefore + index),
      (index + 1) * POSITION_GAP,
    ),
  );
  const { error } = await supabase.from("shots").insert(rows);
  try {
    failOn(error);
  } catch (failure) {
    toast.error("The scene was copied without its shots", { description: error?.message });
    throw failure;
  } finally {
    await client.invalidateQueries({ queryKey: shotsKey(copy.project_id, input.versionId) });
  }
}
