// Resized image variants the backend renders on request, and the suffix that names a variant.
export const IMAGE_WIDTH_PRESETS = { micro: 96, thumb: 160, small: 320, card: 640, medium: 960, large: 1600, full: undefined } as const;

export interface ImageTransform {
  width?: keyof typeof IMAGE_WIDTH_PRESETS | number;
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

/** GIFs are served as stored: re-rendering would drop their animation. */
export function isTransformableImagePath(path: string): boolean {
  return !/\.gif$/i.test(path.split("?")[0] ?? "");
}

export function variantSuffix(transform: NormalizedImageTransform | null): string {
  if (!transform) return "";
  return `@${transform.width ?? ""}x${transform.height ?? ""}q${transform.quality}${transform.resize}`;
}
