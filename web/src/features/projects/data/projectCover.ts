// A project's cover image: the upload, the write of its URL onto the project, and the removal of
// the object it replaced (or of the new one, when the project refused it).
import { trackException } from "@/lib/analytics/analytics";
import { compressImageForUpload } from "@/lib/storage/compressImage";
import { supabase } from "@/lib/backend/supabase";
import { COVER_BUCKET, coverObjectKey, ownCoverKey } from "../model/coverKeys";

export const COVER_REFUSED_TEXT = "Cover was not saved. You may not have permission to edit this project.";

const COVER_MAX_DIMENSION = 1920;
const COVER_QUALITY = 0.85;

/** Uploads the prepared file and answers its public URL. */
export async function uploadCover(userId: string, projectId: string, file: File, now: number = Date.now()): Promise<string> {
  const prepared = await compressImageForUpload(file, { maxDim: COVER_MAX_DIMENSION, quality: COVER_QUALITY });
  const key = coverObjectKey(userId, projectId, now, prepared.name);
  const storage = supabase.storage.from(COVER_BUCKET);
  const { error } = await storage.upload(key, prepared, { upsert: true, contentType: prepared.type || undefined });
  if (error) throw new Error(error.message);
  return storage.getPublicUrl(key).data.publicUrl;
}

/** Deletes `url`'s object when it is the user's own upload for the project and not also `other`. */
export async function deleteSupersededCover(url: string | null, other: string | null, userId: string, projectId: string): Promise<void> {
  const key = ownCoverKey(url, userId, projectId);
  if (!key || key === ownCoverKey(other, userId, projectId)) return;
  const { error } = await supabase.storage.from(COVER_BUCKET).remove([key]);
  if (error) trackException(error, { surface: "project_cover_superseded_image_delete", bucket: COVER_BUCKET });
}

/** Sets the project's cover URL (or clears it) and tidies the objects that leaves behind. */
export async function writeProjectCover(projectId: string, userId: string, url: string | null): Promise<void> {
  let previous: string | null | undefined;
  const read = await supabase.from("projects").select("cover_image_url").eq("id", projectId).maybeSingle();
  if (read.error) trackException(read.error, { surface: "project_cover_previous_read", bucket: COVER_BUCKET });
  else previous = (read.data as { cover_image_url: string | null } | null)?.cover_image_url ?? null;

  const { data, error } = await supabase.from("projects").update({ cover_image_url: url }).eq("id", projectId).select("id");
  if (error) throw new Error(error.message);
  if (!data || data.length === 0) {
    if (previous !== undefined) await deleteSupersededCover(url, previous, userId, projectId);
    throw new Error(COVER_REFUSED_TEXT);
  }
  if (previous !== undefined) await deleteSupersededCover(previous, url, userId, projectId);
}
