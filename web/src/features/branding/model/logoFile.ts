// Where a brand logo is stored and under which extension. The name comes from the user's file,
// so only a known image extension is taken from it, and only when it agrees with the file's type.
export const BRAND_LOGO_BUCKET = "brand-logos";

// The raster types the logo bucket accepts, by the extension an object is named with.
const TYPE_OF_EXTENSION: Readonly<Record<string, string>> = {
  png: "image/png",
  jpg: "image/jpeg",
  jpeg: "image/jpeg",
  webp: "image/webp",
  gif: "image/gif",
};

const EXTENSION_OF_TYPE: Readonly<Record<string, string>> = {
  "image/png": "png",
  "image/jpeg": "jpg",
  "image/jpg": "jpg",
  "image/webp": "webp",
  "image/gif": "gif",
};

export const LOGO_TYPE_TEXT = "Logos must be PNG, JPG, WebP, GIF or SVG images.";

interface FileLike {
  name: string;
  type: string;
}

/** SVG can carry script, so it is never stored as it is: it is drawn into a raster first. */
export function isSvgFile(file: FileLike): boolean {
  return file.type.toLowerCase() === "image/svg+xml" || /\.svgz?$/i.test(file.name.trim());
}

/**
 * The extension to store the logo under: the file name's own when it is a raster extension of
 * the file's type (or the type is unknown), else the type's; null for a file the bucket refuses.
 */
export function logoExtension(file: FileLike): string | null {
  const type = file.type.toLowerCase();
  const named = /\.([A-Za-z0-9]{1,5})$/.exec(file.name.trim())?.[1]?.toLowerCase();
  const typeOfName = named === undefined ? undefined : TYPE_OF_EXTENSION[named];
  if (type === "") return typeOfName === undefined ? null : (named ?? null);
  const fromType = EXTENSION_OF_TYPE[type];
  if (fromType === undefined) return null;
  return typeOfName === TYPE_OF_EXTENSION[fromType] ? (named ?? fromType) : fromType;
}

/** The content type an object of this extension is stored with. */
export function logoContentType(extension: string): string | undefined {
  return TYPE_OF_EXTENSION[extension];
}

export function brandLogoPath(userId: string, ms: number, extension: string): string {
  return `${userId}/${ms}.${extension}`;
}
