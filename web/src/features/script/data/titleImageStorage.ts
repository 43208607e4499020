// Title page images in the public covers bucket: uploads under a fresh name (so a replaced image is
// never served from a cache), and removal of the image a save replaced.

import { trackException } from "@/lib/analytics/analytics";
import { supabase } from "@/lib/backend/supabase";
import { compressImageForUpload } from "@/lib/storage/compressImage";
import { ownTitleImagePath, TITLE_IMAGE_BUCKET, titleImageExtension, titleImagePath } from "../model/titleImage";

export const SIGN_IN_FOR_TITLE_IMAGE_TEXT = "Sign in to add a title page image.";
export const TITLE_IMAGE_UPLOAD_FAILED_TEXT = "Failed to upload image";

export async function uploadTitleImage(userId: string | null | undefined, file: File): Promise<string> {
  if (!userId) throw new Error(SIGN_IN_FOR_TITLE_IMAGE_TEXT);
  try {
    const prepared = await compressImageForUpload(file, { maxDim: 1600, quality: 0.85 });
    const path = titleImagePath(userId, crypto.randomUUID(), titleImageExtension(prepared));
    const bucket = supabase.storage.from(TITLE_IMAGE_BUCKET);
    const { error } = await bucket.upload(path, prepared, { upsert: true, contentType: prepared.type });
    if (error) throw new Error(error.message);
    return `${bucket.getPublicUrl(path).data.publicUrl}?t=${Date.now()}`;
  } catch (error) {
    trackException(error, { surface: "script_title_page_image_upload", bucket: TITLE_IMAGE_BUCKET });
    throw error;
  }
}

// Removes the replaced image when it lies in the user's own title folder; answers its path.
export async function deleteSupersededTitleImage(
  oldUrl: string | null | undefined,
  newUrl: string | null | undefined,
  userId: string,
): Promise<string | null> {
  const oldPath = ownTitleImagePath(oldUrl, userId);
  if (!oldPath || oldPath === ownTitleImagePath(newUrl, userId)) return null;
  const { error } = await supabase.storage.from(TITLE_IMAGE_BUCKET).remove([oldPath]);
  if (error) {
    trackException(error, { surface: "script_title_page_superseded_image_delete", bucket: TITLE_IMAGE_BUCKET });
    return null;
  }
  return oldPath;
}
