// Uploading a shot's storyboard picture and resolving stored storyboards to signed addresses.
import { useEffect, useState } from "react";

import { supabase } from "@/lib/backend/supabase";
import { compressImageForUpload } from "@/lib/storage/compressImage";
import { getSignedStorageUrl, onSignedUrlChange, peekSignedStorageUrl, refreshSignedUrl } from "@/lib/storage/signedUrlCache";
import { STORYBOARD_BUCKET, storyboardExtension, storyboardPath } from "../model/storyboardPath";
import type { Shot } from "./shotlistRows";

export type StoryboardRendition = "thumb" | "large" | "full";

/**
 * Uploads the picture over the shot's object and resolves to its path. A replaced picture of
 * another extension is removed, so a shot never leaves an object behind that nothing points to.
 */
export async function uploadShotStoryboard(shot: Pick<Shot, "id" | "project_id" | "storyboard_url">, file: File): Promise<string> {
  const prepared = await compressImageForUpload(file, { maxDim: 1600, quality: 0.85 });
  const path = storyboardPath(shot.project_id, shot.id, storyboardExtension(prepared));
  const { error } = await supabase.storage
    .from(STORYBOARD_BUCKET)
    .upload(path, prepared, { upsert: true, contentType: prepared.type || "application/octet-stream" });
  if (error) throw new Error(error.message);
  const previous = shot.storyboard_url;
  if (previous && previous !== path && previous.startsWith(`${shot.project_id}/`)) {
    await supabase.storage.from(STORYBOARD_BUCKET).remove([previous]);
  }
  await refreshSignedUrl(STORYBOARD_BUCKET, path);
  return path;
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
