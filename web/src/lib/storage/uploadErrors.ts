// User-facing texts for failed uploads.
import { ASSETS_BUCKET_MAX_BYTES } from "./limits";

export function sizeMessage(name: string, bytes: number, limitBytes = ASSETS_BUCKET_MAX_BYTES): string {
  const size = (bytes / 1_048_576).toFixed(1);
  return `"${name}" is ${size} MB. Files must be ${Math.round(limitBytes / 1_048_576)} MB or smaller.`;
}

export function isAssetTooLargeError(error: unknown): boolean {
  if (typeof error !== "object" || error === null) return false;
  const { status, statusCode, message } = error as { status?: unknown; statusCode?: unknown; message?: unknown };
  if (status === 413 || statusCode === 413 || statusCode === "413") return true;
  return typeof message === "string" && /exceeded the maximum allowed size|entity too large|payload too large/i.test(message);
}

export function toUploadError(error: unknown, name: string, size: number): Error {
  if (isAssetTooLargeError(error)) return new Error(sizeMessage(name, size));
  if (error instanceof Error) return error;
  return new Error("Upload failed.");
}
