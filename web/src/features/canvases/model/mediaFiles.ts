// What a dropped or chosen file is as media, the type it is uploaded with, its card title and the
// progress shown while it goes up.
import type { MediaKind } from "./mediaUrls";

/** Above this size a video is not decoded locally while it uploads. */
export const LOCAL_PREVIEW_MAX_BYTES = 64 * 1024 * 1024;

const TYPE_OF_EXTENSION: Record<string, string> = {
  m4a: "audio/mp4",
  mp3: "audio/mpeg",
  wav: "audio/wav",
  mov: "video/mp4",
  mp4: "video/mp4",
  m4v: "video/mp4",
  webm: "video/webm",
  gif: "image/gif",
};

const extensionOf = (name: string) => {
  const dot = name.lastIndexOf(".");
  return dot > 0 ? name.slice(dot + 1).toLowerCase() : "";
};

export function mediaKindOf(type: string, name: string): Exclude<MediaKind, "" | "embed"> | null {
  const extension = extensionOf(name);
  if (type.startsWith("audio/") || ["m4a", "mp3", "wav"].includes(extension)) return "audio";
  if (type === "image/gif" || extension === "gif") return "gif";
  if (type.startsWith("image/") || ["jpeg", "jpg", "png", "webp"].includes(extension)) return "image";
  if (type.startsWith("video/") || ["mov", "mp4", "m4v", "webm"].includes(extension)) return "video";
  return null;
}

export const mediaKindOfFile = (file: { type: string; name: string }) => mediaKindOf(file.type, file.name);

/**
 * The type a file is uploaded with: taken from its extension when the browser gave none, and
 * QuickTime relabelled as MP4, which is how browsers play the common H.264 .mov files.
 */
export function uploadMediaType(type: string, name: string): string {
  const extension = extensionOf(name);
  if (type === "video/quicktime" || extension === "mov") return "video/mp4";
  return type || TYPE_OF_EXTENSION[extension] || "";
}

/** An audio file keeps its whole name; other files lose their last extension. */
export function mediaTitle(name: string, kind: string): string {
  if (kind === "audio") return name;
  const dot = name.lastIndexOf(".");
  return dot > 0 ? name.slice(0, dot) : name;
}

/** Whole percent sent, held below 100 until the service has answered. */
export function uploadPercent(loaded: number, total: number): number {
  if (!(total > 0)) return 0;
  return Math.min(99, Math.max(0, Math.floor((loaded / total) * 100)));
}

export const hasLocalPreview = (kind: string, size: number) => kind !== "video" || size <= LOCAL_PREVIEW_MAX_BYTES;
