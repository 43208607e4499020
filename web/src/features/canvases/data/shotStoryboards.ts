// A shot's storyboard picture set from a canvas. The picture is copied into the project's
// storyboard storage first, so the shot never points at a canvas asset that clearing the board's
// files could remove; reads and writes for one shot run one after another, through the claims.
import { getQueryClient } from "@/lib/backend/queryClient";
import { supabase } from "@/lib/backend/supabase";
import { parseStorageRef } from "@/lib/storage/storageRef";
import { failOn } from "@/features/shotlist/data/shotlistRows";
import { STORYBOARD_BUCKET as BUCKET } from "@/features/shotlist/model/storyboardPath";

import { runSerialPerKey } from "../model/serialPerKey";
import { createStoryboardClaims } from "../model/storyboardClaims";
import { toSyncWorkerAssetUrl } from "./canvasAssetStore";
import { storyboardSketchKey } from "./shotStoryboardSketch";

const EXTENSIONS: Record<string, string> = {
  "image/png": "png",
  "image/jpeg": "jpg",
  "image/webp": "webp",
  "image/gif": "gif",
  "image/avif": "avif",
};

export async function readShotStoryboardUrl(shotId: string): Promise<string | null> {
  const { data, error } = await supabase.from("shots").select("storyboard_url").eq("id", shotId).maybeSingle();
  failOn(error);
  if (!data) throw new Error(`Shot ${shotId} was not readable, so its storyboard is unknown.`);
  return (data.storyboard_url as string | null) ?? null;
}

/** Sets the shot's picture; a sketch drawn for the picture it had no longer belongs to it. */
export async function writeShotStoryboardUrl(shotId: string, url: string | null): Promise<void> {
  const { data, error } = await supabase
    .from("shots")
    .update({ storyboard_url: url, storyboard_snapshot: null })
    .eq("id", shotId)
    .select("id");
  failOn(error);
  if (data?.length !== 1) throw new Error(`Storyboard update matched ${data?.length ?? 0} shots rather than 1.`);
  getQueryClient()?.removeQueries({ queryKey: storyboardSketchKey(shotId) });
}

/** The picture as an object of the project's storyboard storage: `supabase://shot-storyboards/…`. */
export async function copyToShotStoryboards(projectId: string, shotId: string, source: string): Promise<string> {
  if (parseStorageRef(source)?.bucket === BUCKET) return source;
  const response = await fetch(toSyncWorkerAssetUrl(source));
  if (!response.ok) throw new Error(`The picture could not be read (${response.status}).`);
  const picture = await response.blob();
  const extension = EXTENSIONS[picture.type];
  if (!extension) throw new Error(`A storyboard must be a PNG, JPEG, WebP, GIF or AVIF picture, not ${picture.type || "an unknown file"}.`);
  const path = `${projectId}/${shotId}/${crypto.randomUUID()}.${extension}`;
  const { error } = await supabase.storage.from(BUCKET).upload(path, picture, { contentType: picture.type });
  failOn(error);
  return `supabase://${BUCKET}/${path}`;
}

/** Makes a copy of a board's picture the shot's storyboard; resolves to the stored reference. */
async function storeBoardPicture(projectId: string, shotId: string, url: string): Promise<string> {
  const stored = await copyToShotStoryboards(projectId, shotId, url);
  await writeShotStoryboardUrl(shotId, stored);
  return stored;
}

/**
 * A board's picture as the shot's storyboard, stored after any storyboard read or write of the
 * same shot still running. Only the copy in storyboard storage ever reaches the shot.
 */
export const setShotStoryboardUrl = (projectId: string, shotId: string, url: string): Promise<string> =>
  runSerialPerKey(shotId, () => storeBoardPicture(projectId, shotId, url));

/** The claims of every canvas of this page on the storyboards of the shots their cards show. */
export const storyboardClaims = createStoryboardClaims({
  read: readShotStoryboardUrl,
  write: storeBoardPicture,
  restore: writeShotStoryboardUrl,
});
