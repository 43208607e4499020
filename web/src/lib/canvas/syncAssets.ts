// Canvas assets go to the sync service, not the backend's buckets: large images are re-encoded
// first, images get a small preview, very large files go up in parts, and every body counts
// against the page-wide budget of bytes in flight.
import { supabase } from "@/lib/backend/supabase";
import { SYNC_WORKER_URL } from "@/lib/deployment/buildSettings";
import { compressImageForUpload, prepareCanvasImageRenditions } from "@/lib/storage/compressImage";
import { extensionForMime } from "@/lib/storage/objectPaths";

import { getCanvasGuestIdentity } from "./guestIdentity";
import { budgetedPost, isUploadAborted, uploadAbortedError } from "./uploadBudget";

export { inFlightUploadByteCount, isUploadAborted, UPLOAD_ABORTED } from "./uploadBudget";

const MIB = 1024 * 1024;
export const COMPRESSION_MIN_BYTES = 2 * MIB;
export const MULTIPART_THRESHOLD_BYTES = 90 * MIB;
export const MULTIPART_PART_BYTES = 10 * MIB;
const PARALLEL_PARTS = 3;
export const PREVIEW_MAX_EDGE = 640;

export interface UploadProgress {
  loaded: number;
  total: number;
}

export interface SyncUploadOptions {
  signal?: AbortSignal;
  onProgress?: (progress: UploadProgress) => void;
  preparedImage?: boolean;
}

interface SyncUploadAuth {
  headers: Record<string, string>;
  query: Record<string, string>;
}

// A guest's share pair for the document when one is registered, else the session's bearer token.
async function syncUploadAuth(documentId: string | null): Promise<SyncUploadAuth> {
  const guest = getCanvasGuestIdentity(documentId);
  if (guest) return { headers: {}, query: { share: guest.shareToken, guest: guest.guestCookieId } };
  const { data } = await supabase.auth.getSession();
  const token = data.session?.access_token;
  return { headers: token ? { authorization: `Bearer ${token}` } : {}, query: {} };
}

function syncUrl(path: string, query: Record<string, string | null | undefined>): string {
  const url = new URL(`${SYNC_WORKER_URL}${path}`);
  for (const [name, value] of Object.entries(query)) if (value) url.searchParams.set(name, value);
  return url.toString();
}

export function prepareCanvasAssetFile(file: File): Promise<File> {
  return compressImageForUpload(file, { maxDim: 4096, quality: 0.92, minBytes: COMPRESSION_MIN_BYTES });
}

async function parsedJson<T>(text: string, what: string): Promise<T> {
  try {
    return JSON.parse(text) as T;
  } catch {
    throw new Error(`${what}: the sync service's reply is not JSON.`);
  }
}

/** Uploads a canvas asset; resolves to the URL the service serves it under. */
export async function uploadSyncAsset(
  projectId: string | null,
  documentId: string | null,
  fileOrBlob: File | Blob,
  { signal, onProgress, preparedImage = false }: SyncUploadOptions = {},
): Promise<string> {
  let file = fileOrBlob instanceof File ? fileOrBlob : new File([fileOrBlob], "upload.bin", { type: fileOrBlob.type });
  if (!preparedImage) file = await prepareCanvasAssetFile(file);
  if (signal?.aborted) throw uploadAbortedError();
  const contentType = file.type || "application/octet-stream";
  const total = file.size;
  onProgress?.({ loaded: 0, total });
  if (total > MULTIPART_THRESHOLD_BYTES) return uploadMultipart(projectId, documentId, file, contentType, { signal, onProgress });

  const auth = await syncUploadAuth(documentId);
  const headers = { ...auth.headers, "content-type": contentType };
  const progress = (loaded: number) => onProgress?.({ loaded: Math.min(loaded, total), total });
  if (projectId && documentId) {
    const url = syncUrl("/assets/upload", { projectId, documentId, contentType, ...auth.query });
    const reply = await budgetedPost(url, file, { headers, signal, onProgress: progress });
    if (!reply.ok) throw new Error(`Asset upload failed: ${reply.status} ${reply.text}`);
    return (await parsedJson<{ url: string }>(reply.text, "Asset upload failed")).url;
  }
  const url = syncUrl(`/assets/${encodeURIComponent(documentId || "anon")}`, auth.query);
  const reply = await budgetedPost(url, file, { headers, signal, onProgress: progress });
  if (!reply.ok) throw new Error(`Asset upload failed: ${reply.status}`);
  const { key } = await parsedJson<{ key: string }>(reply.text, "Asset upload failed");
  return `${SYNC_WORKER_URL}/assets/${key}`;
}

async function jsonPost(url: string, headers: Record<string, string>, body: unknown, signal?: AbortSignal): Promise<Response> {
  try {
    return await fetch(url, {
      method: "POST",
      headers: { ...headers, "content-type": "application/json" },
      body: JSON.stringify(body),
      signal,
    });
  } catch (error) {
    if (signal?.aborted || isUploadAborted(error)) throw uploadAbortedError();
    throw new Error("Upload failed: the network request could not be completed.", { cause: error });
  }
}

async function uploadMultipart(
  projectId: string | null,
  documentId: string | null,
  file: File,
  contentType: string,
  { signal, onProgress }: Pick<SyncUploadOptions, "signal" | "onProgress">,
): Promise<string> {
  const auth = await syncUploadAuth(documentId);
  const uuid = crypto.randomUUID();
  const proposed = projectId && documentId ? `whiteboard/${projectId}/${documentId}/${uuid}.${extensionForMime(contentType)}` : uuid;
  const ids = { documentId, projectId, ...auth.query };

  const created = await jsonPost(
    syncUrl("/assets/upload-multipart/create", ids),
    auth.headers,
    { key: proposed, contentType, byteSize: file.size },
    signal,
  );
  if (!created.ok) throw new Error(`Multipart create failed: ${created.status} ${await created.text()}`);
  const createdBody = await parsedJson<{ uploadId: string; key?: string }>(await created.text(), "Multipart create failed");
  const { uploadId } = createdBody;
  const key = createdBody.key || proposed;

  const count = Math.max(1, Math.ceil(file.size / MULTIPART_PART_BYTES));
  const sent = new Array<number>(count).fill(0);
  const parts: { partNumber: number; etag: string }[] = [];
  // One cancellation for every part: the caller's signal and the first failed part both fire it.
  const partsAbort = new AbortController();
  const cancel = () => partsAbort.abort();
  signal?.addEventListener("abort", cancel, { once: true });
  let failure: unknown = null;
  let next = 0;

  const report = () => onProgress?.({ loaded: sent.reduce((sum, bytes) => sum + bytes, 0), total: file.size });
  const worker = async () => {
    while (failure === null && !partsAbort.signal.aborted && next < count) {
      const index = next++;
      const partNumber = index + 1;
      const body = file.slice(index * MULTIPART_PART_BYTES, Math.min(partNumber * MULTIPART_PART_BYTES, file.size));
      try {
        const url = syncUrl("/assets/upload-multipart/part", { key, uploadId, partNumber: String(partNumber), documentId, ...auth.query });
        const reply = await budgetedPost(url, body, {
          headers: { ...auth.headers, "content-type": "application/octet-stream" },
          signal: partsAbort.signal,
          onProgress: (loaded) => {
            sent[index] = Math.min(loaded, body.size);
            report();
          },
        });
        if (!reply.ok) throw new Error(`Multipart part ${partNumber}/${count} failed: ${reply.status} ${reply.text}`);
        const { etag } = await parsedJson<{ etag: string }>(reply.text, `Multipart part ${partNumber}/${count} failed`);
        sent[index] = body.size;
        report();
        parts.push({ partNumber, etag });
      } catch (error) {
        failure ??= error;
        partsAbort.abort();
      }
    }
  };
  try {
    await Promise.all(Array.from({ length: Math.min(PARALLEL_PARTS, count) }, worker));
  } finally {
    signal?.removeEventListener("abort", cancel);
  }
  if (signal?.aborted) throw uploadAbortedError();
  if (failure !== null) throw failure;
  if (parts.length < count) throw new Error(`Multipart upload incomplete: ${parts.length}/${count} parts`);

  parts.sort((a, b) => a.partNumber - b.partNumber);
  const completed = await jsonPost(syncUrl("/assets/upload-multipart/complete", ids), auth.headers, { key, uploadId, parts }, signal);
  if (!completed.ok) throw new Error(`Multipart complete failed: ${completed.status} ${await completed.text()}`);
  return (await parsedJson<{ url: string }>(await completed.text(), "Multipart complete failed")).url;
}

export interface SyncImageUpload {
  src: string;
  meta?: { reelmarkPreviewSrc: string; reelmarkPreviewMaxEdge: number };
}

/** Uploads an image as its original rendition and, when one is worth it, a 640 px preview. */
export async function uploadSyncImageAsset(
  projectId: string | null,
  documentId: string,
  file: File,
  signal?: AbortSignal,
): Promise<SyncImageUpload> {
  const { original, preview } = await prepareCanvasImageRenditions(file);
  const src = await uploadSyncAsset(projectId, documentId, original, { signal, preparedImage: true });
  if (!preview) return { src };
  try {
    const previewSrc = await uploadSyncAsset(projectId, documentId, preview, { signal, preparedImage: true });
    return { src, meta: { reelmarkPreviewSrc: previewSrc, reelmarkPreviewMaxEdge: PREVIEW_MAX_EDGE } };
  } catch (error) {
    if (isUploadAborted(error)) throw error;
    console.warn("[uploadSyncImageAsset] preview upload failed; using original", error);
    return { src };
  }
}
