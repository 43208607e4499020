// A shot's editable storyboard sketch: the canvas snapshot kept beside its storyboard picture, so
// the sketch can be reopened and continued.
import { useQuery } from "@tanstack/react-query";

import { supabase } from "@/lib/backend/supabase";
import { failOn } from "@/features/shotlist/data/shotlistRows";

const KEPT_MS = 30 * 60_000;

export const storyboardSketchKey = (shotId: string) => ["shot-storyboard-snapshot", shotId] as const;

async function readSketch(shotId: string): Promise<unknown> {
  const { data, error } = await supabase.from("shots").select("storyboard_snapshot").eq("id", shotId).maybeSingle();
  failOn(error);
  return (data as { storyboard_snapshot?: unknown } | null)?.storyboard_snapshot ?? null;
}

/** The saved sketch of a shot (null when it has none); read only when the shot has a picture. */
export function useShotStoryboardSketch(shotId: string, enabled: boolean) {
  return useQuery({
    queryKey: storyboardSketchKey(shotId),
    queryFn: () => readSketch(shotId),
    enabled,
    staleTime: Infinity,
    gcTime: KEPT_MS,
  });
}

/** Points the shot at its new picture and keeps the sketch it was rendered from. */
export async function writeShotStoryboardSketch(shotId: string, path: string, snapshot: unknown): Promise<void> {
  const { data, error } = await supabase
    .from("shots")
    .update({ storyboard_url: path, storyboard_snapshot: snapshot })
    .eq("id", shotId)
    .select("id");
  failOn(error);
  if (data?.length !== 1) throw new Error(`Storyboard update matched ${data?.length ?? 0} shots rather than 1.`);
}
