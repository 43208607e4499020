// Where title page images live: the public bucket project-covers, in the user's own folder.
export const TITLE_IMAGE_BUCKET = "project-covers";
export const TITLE_IMAGE_TYPES = "image/png,image/jpeg,image/gif,image/webp";

const TYPE_EXTENSIONS: Record<string, string> = { "image/webp": "webp", "image/png": "png", "image/jpeg": "jpg", "image/gif": "gif" };
const PUBLIC_OBJECT = `/storage/v1/object/public/${TITLE_IMAGE_BUCKET}/`;
const TITLE_OBJECT = /^script-title\/[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\.[A-Za-z0-9]{1,10}$/;

export function titleImageExtension(file: { type: string; name: string }): string {
  const byType = TYPE_EXTENSIONS[file.type];
  if (byType) return byType;
  const dot = file.name.lastIndexOf(".");
  const extension = dot > 0 ? file.name.slice(dot + 1) : "";
  return /^[A-Za-z0-9]{1,10}$/.test(extension) ? extension.toLowerCase() : "png";
}

export function titleImagePath(userId: string, uuid: string, extension: string): string {
  return `${userId}/script-title/${uuid}.${extension}`;
}

// The object path of a title image address, only for an image in the user's own title folder:
// anything else (another user's image, another shape of address) is never deleted.
export function ownTitleImagePath(address: string | null | undefined, userId: string): string | null {
  if (!address) return null;
  let url: URL;
  try {
    url = new URL(address);
  } catch {
    return null;
  }
  if (url.protocol !== "http:" && url.protocol !== "https:") return null;
  const at = url.pathname.indexOf(PUBLIC_OBJECT);
  if (at < 0) return null;
  const path = decodeURIComponent(url.pathname.slice(at + PUBLIC_OBJECT.length));
  if (!userId || !path.startsWith(`${userId}/`)) return null;
  return TITLE_OBJECT.test(path.slice(userId.length + 1)) ? path : null;
}
