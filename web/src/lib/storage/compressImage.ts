// Images are down-scaled and re-encoded before upload, but only kept when that makes them smaller.
export interface CompressOptions {
  maxDim?: number;
  quality?: number;
  minBytes?: number;
  outputType?: string;
}

const DECODABLE = new Set(["image/jpeg", "image/jpg", "image/png", "image/webp", "image/heic", "image/heif"]);

/** Both sides scaled by the same factor so the longer fits `maxDim`; never below one pixel. */
export function fitWithin(width: number, height: number, maxDim: number): { width: number; height: number } {
  if (width <= maxDim && height <= maxDim) return { width, height };
  const scale = Math.min(maxDim / width, maxDim / height);
  return { width: Math.max(1, Math.round(width * scale)), height: Math.max(1, Math.round(height * scale)) };
}

export async function encodeBitmap(
  bitmap: ImageBitmap,
  width: number,
  height: number,
  type: string,
  quality: number,
): Promise<Blob | null> {
  if (typeof OffscreenCanvas !== "undefined") {
    const canvas = new OffscreenCanvas(width, height);
    const context = canvas.getContext("2d");
    if (context && typeof canvas.convertToBlob === "function") {
      context.drawImage(bitmap, 0, 0, width, height);
      return canvas.convertToBlob({ type, quality });
    }
  }
  if (typeof document === "undefined") return null;
  const canvas = document.createElement("canvas");
  canvas.width = width;
  canvas.height = height;
  const context = canvas.getContext("2d");
  if (!context) return null;
  context.drawImage(bitmap, 0, 0, width, height);
  return new Promise((resolve) => canvas.toBlob(resolve, type, quality));
}

export function renamedFile(original: File, blob: Blob, suffix = ""): File {
  const base = original.name.replace(/\.[^.]*$/, "");
  const extension = blob.type === "image/webp" ? ".webp" : ".jpg";
  return new File([blob], `${base}${suffix}${extension}`, { type: blob.type, lastModified: Date.now() });
}

export async function compressImageForUpload(file: File, options: CompressOptions = {}): Promise<File> {
  const { maxDim = 1920, quality = 0.85, minBytes = 204_800, outputType = "image/webp" } = options;
  if (!DECODABLE.has(file.type) || file.size < minBytes || typeof createImageBitmap !== "function") return file;
  let bitmap: ImageBitmap | undefined;
  try {
    bitmap = await createImageBitmap(file);
    const size = fitWithin(bitmap.width, bitmap.height, maxDim);
    const blob = await encodeBitmap(bitmap, size.width, size.height, outputType, quality);
    if (!blob || blob.size >= file.size) return file;
    return renamedFile(file, blob);
  } catch {
    return file;
  } finally {
    bitmap?.close();
  }
}

/** Both sides scaled so the longer is at most `longest`; never below one pixel. */
export function scaleToLongest(width: number, height: number, longest: number): { width: number; height: number } {
  const scale = Math.min(1, longest / Math.max(width, height));
  return { width: Math.max(1, Math.round(width * scale)), height: Math.max(1, Math.round(height * scale)) };
}

export interface CanvasImageRenditions {
  original: File;
  preview: File | null;
}

// A canvas image is stored at up to 4096 px with a 640 px preview, each only when it saves bytes.
export async function prepareCanvasImageRenditions(file: File): Promise<CanvasImageRenditions> {
  const unchanged = { original: file, preview: null };
  if (!DECODABLE.has(file.type) || typeof createImageBitmap !== "function") return unchanged;
  let bitmap: ImageBitmap | undefined;
  try {
    bitmap = await createImageBitmap(file);
    const full = scaleToLongest(bitmap.width, bitmap.height, 4096);
    const small = scaleToLongest(bitmap.width, bitmap.height, 640);
    const [fullBlob, smallBlob] = [
      await encodeBitmap(bitmap, full.width, full.height, "image/webp", 0.92),
      await encodeBitmap(bitmap, small.width, small.height, "image/webp", 0.62),
    ];
    const original = fullBlob && fullBlob.size < file.size ? renamedFile(file, fullBlob) : file;
    const preview = smallBlob && smallBlob.size < original.size ? renamedFile(file, smallBlob, "-preview") : null;
    return { original, preview };
  } catch {
    return unchanged;
  } finally {
    bitmap?.close();
  }
}
