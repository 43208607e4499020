// Uploading a shot's storyboard picture and resolving stored storyboards to signed addresses.
import { useEffect, useState } from "react";

import { supabase } from "@/lib/backend/supabase";
import { compressImageForUpload } from "@/lib/storage/compressImage";
import { getSignedStorageUrl, onSignedUrlChange, peekSignedStorageUrl, refreshSignedUrl } from "@/lib/storage/signedUrlCache";
import { STORYBOARD_BUCKET, storyboardExtension, storyboardPath } from "../model/storyboardPath";
import type { Shot } from "./shotlistRows";

export type StoryboardRendition = "thumb" | "large" | "full";

/**
 * Stores the prepared picture over the shot's object (its path follows the file's type) and
 * re-signs it, so every shown copy reloads; resolves to the path.
 */
export async function storeShotStoryboard(shot: Pick<Shot, "id" | "project_id">, file: File, fallbackExtension?: string): Promise<string> {
  const path = storyboardPath(shot.project_id, shot.id, storyboardExtension(file, fallbackExtension));
  const { error } = await supabase.storage
    .from(STORYBOARD_BUCKET)
    .upload(path, file, { upsert: true, contentType: file.type || "application/octet-stream" });
  if (error) throw new Error(error.message);
  await refreshSignedUrl(STORYBOARD_BUCKET, path);
  return path;
}

/**
 * Removes the shot's former picture when the new one went to another path (another extension),
 * so a shot never leaves an object behind that nothing points to. Called once the shot points at
 * the new picture: until then the former one is all the shot has.
 */
export async function removeReplacedStoryboard(projectId: string, previous: string | null, path: string): Promise<void> {
  if (previous && previous !== path && previous.startsWith(`${projectId}/`)) {
    await supabase.storage.from(STORYBOARD_BUCKET).remove([previous]);
  }
}

/** Prepares a chosen picture and stores it as the shot's storyboard; resolves to its path. */
export async function uploadShotStoryboard(shot: Pick<Shot, "id" | "project_id">, file: File): Promise<string> {
  const prepared = await compressImageForUpload(file, { maxDim: 1600, quality: 0.85 });
  return storeShotStoryboard(shot, prepared);
}

const transformOf = (rendition: StoryboardRendition) => (rendition === "full" ? undefined : { width: rendition });

/** The signed address of a stored storyboard, following re-signings; null while unknown or unavailable. */
export function useStoryboardImage(path: string | null, rendition: StoryboardRendition, enabled = true) {
  const transform = transformOf(rendition);
  const [url, setUrl] = useState<string | null>(() => (path ? peekSignedStorageUrl(STORYBOARD_BUCKET, path, transform) : null));
  const [failed, setFailed] = useState(false);
  useEffect(() => {
    setFailed(false);
    if (!path || !enabled) {
      setUrl(null);
      return;
    }
    let live = true;
    const width = rendition === "full" ? undefined : { width: rendition };
    void getSignedStorageUrl(STORYBOARD_BUCKET, path, width).then((signed) => {
      if (!live) return;
      setUrl(signed);
      if (!signed) setFailed(true);
    });
    const stop = onSignedUrlChange(STORYBOARD_BUCKET, path, (next) => live && setUrl(next), width);
    return () => {
      live = false;
      stop();
    };
  }, [path, rendition, enabled]);
  return { url, failed };
}
