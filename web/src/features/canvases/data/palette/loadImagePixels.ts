// Reading a picture's pixels: downloaded without credentials (so a host that refuses
// cross-origin reads is named as such), decoded in an image element, and drawn twice: a small
// smooth sample and an unsmoothed full-size source.
import type { PixelBuffer } from "../../model/palette/extractPalette";
import { fitLongestSide, SAMPLE_EDGE, sourceSize, type Size } from "../../model/palette/pixelSizes";

const DOWNLOAD_MS = 60_000;
export const STEP_MS = 20_000;

export class PixelSourceBlockedError extends Error {
  override name = "PixelSourceBlocked";
}

function hostOf(url: string): string {
  try {
    return new URL(url, location.href).hostname || "that source";
  } catch {
    return "that source";
  }
}

/** Settles like `promise`, or fails with "Timed out <step>." after `ms`. */
export function withTimeout<T>(promise: Promise<T>, ms: number, step: string): Promise<T> {
  let timer: ReturnType<typeof setTimeout> | undefined;
  const timeout = new Promise<never>((_, reject) => {
    timer = setTimeout(() => reject(new Error(`Timed out ${step}.`)), ms);
  });
  return Promise.race([promise, timeout]).finally(() => clearTimeout(timer));
}

/** The bytes at `url`, fetched across origins without credentials. */
export async function downloadMedia(url: string): Promise<Blob> {
  const controller = new AbortController();
  const timer = setTimeout(() => controller.abort(), DOWNLOAD_MS);
  const blocked = () => new PixelSourceBlockedError(`Could not read pixels from ${hostOf(url)}: it does not allow cross-origin reads.`);
  try {
    let response: Response;
    try {
      response = await fetch(url, { mode: "cors", credentials: "omit", signal: controller.signal });
    } catch {
      throw blocked();
    }
    if (!response.ok) throw new Error(`Could not load that asset (${response.status}).`);
    try {
      return await response.blob();
    } catch {
      throw blocked();
    }
  } finally {
    clearTimeout(timer);
  }
}

/** A 2D drawing surface of that size, or the refusal a browser without one gives. */
export function drawingSurface({ width, height }: Size): { canvas: HTMLCanvasElement; context: CanvasRenderingContext2D } {
  const canvas = document.createElement("canvas");
  canvas.width = width;
  canvas.height = height;
  const context = canvas.getContext("2d", { willReadFrequently: true });
  if (!context) throw new Error("This browser refused a 2D canvas.");
  return { canvas, context };
}

function drawPixels(image: HTMLImageElement, size: Size, smooth: boolean): PixelBuffer {
  const { context } = drawingSurface(size);
  context.imageSmoothingEnabled = smooth;
  if (smooth) context.imageSmoothingQuality = "high";
  context.drawImage(image, 0, 0, size.width, size.height);
  const { data, width, height } = context.getImageData(0, 0, size.width, size.height);
  return { data, width, height };
}

function decodeImage(address: string): Promise<HTMLImageElement> {
  const image = new Image();
  const loaded = new Promise<HTMLImageElement>((resolve, reject) => {
    image.onload = () => resolve(image);
    image.onerror = () => reject(new Error("That image could not be decoded."));
  });
  image.src = address;
  return withTimeout(loaded, STEP_MS, "loading that image");
}

export async function loadImagePixels(url: string): Promise<{ sample: PixelBuffer; source: PixelBuffer }> {
  const address = URL.createObjectURL(await downloadMedia(url));
  try {
    const image = await decodeImage(address);
    const natural = { width: image.naturalWidth, height: image.naturalHeight };
    if (!natural.width || !natural.height) throw new Error("That image has no pixels.");
    return { sample: drawPixels(image, fitLongestSide(natural, SAMPLE_EDGE), true), source: drawPixels(image, sourceSize(natural), false) };
  } finally {
    URL.revokeObjectURL(address);
  }
}
