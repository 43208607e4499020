// A thumbnail that is one flat colour (an empty page, a failed render) is never stored.
export const BLANK_SAMPLE_SIZE = 96;
const ALPHA_THRESHOLD = 16;
const CHANNEL_TOLERANCE = 8;
const MIN_DIFFERING_SHARE = 0.004;

/** Decides from RGBA pixels: blank when under 0.4 % of the opaque ones differ from the dominant colour. */
export function isBlankPixels(rgba: Uint8ClampedArray): boolean {
  const groups = new Map<number, { count: number; r: number; g: number; b: number }>();
  let dominant: { count: number; r: number; g: number; b: number } | undefined;
  let counted = 0;
  for (let i = 0; i + 3 < rgba.length; i += 4) {
    if ((rgba[i + 3] ?? 0) < ALPHA_THRESHOLD) continue;
    const r = rgba[i] ?? 0;
    const g = rgba[i + 1] ?? 0;
    const b = rgba[i + 2] ?? 0;
    counted += 1;
    const key = ((r >> 4) << 8) | ((g >> 4) << 4) | (b >> 4);
    let group = groups.get(key);
    if (!group) groups.set(key, (group = { count: 0, r: 0, g: 0, b: 0 }));
    group.count += 1;
    group.r += r;
    group.g += g;
    group.b += b;
    if (!dominant || group.count > dominant.count) dominant = group;
  }
  if (!dominant || counted === 0) return true;
  const mean = [dominant.r / dominant.count, dominant.g / dominant.count, dominant.b / dominant.count] as const;
  let differing = 0;
  for (let i = 0; i + 3 < rgba.length; i += 4) {
    if ((rgba[i + 3] ?? 0) < ALPHA_THRESHOLD) continue;
    if (mean.some((m, c) => Math.abs((rgba[i + c] ?? 0) - m) > CHANNEL_TOLERANCE)) differing += 1;
  }
  return differing < counted * MIN_DIFFERING_SHARE;
}

export async function isBlankImage(blob: Blob): Promise<boolean> {
  if (blob.size === 0) return true;
  let bitmap: ImageBitmap | undefined;
  try {
    bitmap = await createImageBitmap(blob);
    const canvas = document.createElement("canvas");
    canvas.width = BLANK_SAMPLE_SIZE;
    canvas.height = BLANK_SAMPLE_SIZE;
    const context = canvas.getContext("2d", { willReadFrequently: true });
    if (!context) return true;
    context.drawImage(bitmap, 0, 0, BLANK_SAMPLE_SIZE, BLANK_SAMPLE_SIZE);
    return isBlankPixels(context.getImageData(0, 0, BLANK_SAMPLE_SIZE, BLANK_SAMPLE_SIZE).data);
  } catch {
    return true;
  } finally {
    bitmap?.close();
  }
}
