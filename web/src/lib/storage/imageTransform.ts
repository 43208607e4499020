// Resized image variants the backend renders on request, and the suffix that names a variant.
export const IMAGE_WIDTH_PRESETS = { micro: 96, thumb: 160, small: 320, card: 640, medium: 960, large: 1600, full: undefined } as const;

export type ImageWidthPreset = keyof typeof IMAGE_WIDTH_PRESETS;

export interface ImageTransform {
  width?: ImageWidthPreset | number;
  height?: number;
  quality?: number;
  resize?: "contain" | "cover" | "fill";
}

export interface NormalizedImageTransform {
  width?: number;
  height?: number;
  quality: number;
  resize: "contain" | "cover" | "fill";
}

const clamp = (value: number, low: number, high: number) => Math.min(high, Math.max(low, Math.round(value)));

export function normalizeImageTransform(transform: ImageTransform): NormalizedImageTransform {
  const width = typeof transform.width === "string" ? IMAGE_WIDTH_PRESETS[transform.width] : transform.width;
  return {
    ...(width === undefined ? {} : { width: clamp(width, 1, 2500) }),
    ...(transform.height === undefined ? {} : { height: clamp(transform.height, 1, 2500) }),
    quality: clamp(transform.quality ?? 80, 20, 100),
    resize: transform.resize ?? "contain",
  };
}

/** The transform to ask for; none when the options name no width, height or quality. */
export function imageTransformOf(transform: ImageTransform | undefined): NormalizedImageTransform | null {
  if (!transform) return null;
  const normalized = normalizeImageTransform(transform);
  const asked = normalized.width !== undefined || normalized.height !== undefined || transform.quality !== undefined;
  return asked ? normalized : null;
}

/** GIFs are served as stored: re-rendering would drop their animation. */
export function isTransformableImagePath(path: string): boolean {
  return !/\.gif$/i.test(path.split(/[?#]/)[0] ?? "");
}

export function variantSuffix(transform: NormalizedImageTransform | null): string {
  if (!transform) return "";
  return `@${transform.width ?? ""}x${transform.height ?? ""}q${transform.quality}${transform.resize}`;
}

const PUBLIC_OBJECT = "/storage/v1/object/public/";
const PUBLIC_RENDER = "/storage/v1/render/image/public/";

/**
 * The rendered variant of a public storage object's URL. Other URLs, texts that are no URLs, GIFs
 * and options that ask for nothing come back unchanged.
 */
export function transformedImageUrl(source: string, transform: ImageTransform | undefined): string {
  const variant = imageTransformOf(transform);
  if (!variant) return source;
  let url: URL;
  try {
    url = new URL(source);
  } catch {
    return source;
  }
  if (!url.pathname.includes(PUBLIC_OBJECT) || !isTransformableImagePath(url.pathname)) return source;
  url.pathname = url.pathname.replace(PUBLIC_OBJECT, PUBLIC_RENDER);
  if (variant.width !== undefined) url.searchParams.set("width", String(variant.width));
  if (variant.height !== undefined) url.searchParams.set("height", String(variant.height));
  url.searchParams.set("quality", String(variant.quality));
  url.searchParams.set("resize", variant.resize);
  return url.toString();
}

/** The width avatars are requested at: small renditions rather than the stored image. */
export function avatarRenderWidth(displayedSize: number): number {
  return displayedSize > 48 ? 256 : 160;
}
