// Announcement images and clips in their public bucket: checked, shrunk and stored under the
// uploader's id, and turned into the URLs the display uses.
import { supabase } from "@/lib/backend/supabase";
import { compressImageForUpload } from "@/lib/storage/compressImage";

export const ANNOUNCEMENT_BUCKET = "announcement-images";
const ACCEPTED_TYPES = ["image/png", "image/jpeg", "image/jpg", "image/webp", "image/gif", "video/webm"];
export const ANNOUNCEMENT_MEDIA_ACCEPT = ACCEPTED_TYPES.join(",");
const ACCEPTED_EXTENSIONS = [".png", ".jpg", ".jpeg", ".webp", ".gif", ".webm"];
const MAX_MEGABYTES = 10;
const EXTENSION_OF_TYPE: Record<string, string> = {
  "image/png": ".png",
  "image/jpeg": ".jpg",
  "image/jpg": ".jpg",
  "image/webp": ".webp",
  "image/gif": ".gif",
  "video/webm": ".webm",
};

const extensionOf = (name: string) => {
  const dot = name.lastIndexOf(".");
  return dot < 0 ? "" : name.slice(dot).toLowerCase();
};

/** Why the file cannot be an announcement's media, or null when it can. */
export function announcementMediaProblem(file: File): string | null {
  if (!ACCEPTED_EXTENSIONS.includes(extensionOf(file.name))) return "Use PNG, JPEG, WebP, GIF, or WebM.";
  if (!ACCEPTED_TYPES.includes(file.type)) return "Invalid file type.";
  if (file.size > MAX_MEGABYTES * 1024 * 1024) return `File must be ${MAX_MEGABYTES} MB or smaller.`;
  return null;
}

export async function uploadAnnouncementMedia(file: File): Promise<string> {
  const problem = announcementMediaProblem(file);
  if (problem) throw new Error(problem);
  const prepared = await compressImageForUpload(file, { maxDim: 1600, quality: 0.85 });
  const { data } = await supabase.auth.getUser();
  if (!data.user) throw new Error("Not authenticated");
  const extension = EXTENSION_OF_TYPE[prepared.type] ?? (extensionOf(prepared.name) || extensionOf(file.name));
  const path = `${data.user.id}/${crypto.randomUUID()}${extension}`;
  const { error } = await supabase.storage
    .from(ANNOUNCEMENT_BUCKET)
    .upload(path, prepared, { contentType: prepared.type || undefined, upsert: false });
  if (error) throw new Error(error.message);
  return path;
}

export function announcementMediaUrl(path: string | null): string | null {
  if (!path) return null;
  return supabase.storage.from(ANNOUNCEMENT_BUCKET).getPublicUrl(path).data.publicUrl;
}

export async function removeAnnouncementMedia(path: string): Promise<void> {
  if (!path) return;
  const { error } = await supabase.storage.from(ANNOUNCEMENT_BUCKET).remove([path]);
  if (error) throw new Error(error.message);
}
