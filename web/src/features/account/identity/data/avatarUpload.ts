// Stores a new avatar for the user and answers its public address. The address carries the
// upload time so that a replaced picture is never served from a cache.
import { compressImageForUpload } from "@/lib/storage/compressImage";
import { supabase } from "@/lib/backend/supabase";

export const AVATAR_BUCKET = "avatars";

export function avatarPath(userId: string, contentType: string): string {
  return `${userId}/avatar.${contentType === "image/webp" ? "webp" : "jpg"}`;
}

export async function uploadAvatar(userId: string, file: File): Promise<string> {
  const upload = await compressImageForUpload(file, { maxDim: 512, quality: 0.85, minBytes: 0 });
  const path = avatarPath(userId, upload.type);
  const bucket = supabase.storage.from(AVATAR_BUCKET);
  const { error } = await bucket.upload(path, upload, { upsert: true, contentType: upload.type });
  if (error) throw new Error(error.message);
  return `${bucket.getPublicUrl(path).data.publicUrl}?t=${Date.now()}`;
}
