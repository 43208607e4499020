// The files of a shared document for a share-link guest, who has no account: uploads go to a name
// the server chooses (mint, upload with the token it signed, commit) and stored files are signed
// by the server function. A guest's auth is registered per document, so that the signed URL
// cache signs the paths of that document as the guest.
import { publicClient } from "../backend/publicClient";
import { serverFunctionErrorBody } from "../backend/serverFunctionErrorText";
import { BACKEND_URL } from "../deployment/buildSettings";
import { prepareRichDocumentAssetFile } from "./documentFiles";
import { RICH_DOC_ASSET_MAX_BYTES, RICH_DOC_IMAGE_MAX_BYTES } from "./limits";

export const GUEST_DOCUMENT_UPLOAD_FUNCTION = "guest-document-upload";

export interface GuestDocumentAuth {
  shareToken: string;
  guestSecret: string;
}

export type GuestUploadErrorCode = "unsupported_type" | "too_large" | "upload_failed" | "not_found";

export class GuestUploadError extends Error {
  override readonly name = "GuestUploadError";
  constructor(
    readonly code: GuestUploadErrorCode,
    message: string,
  ) {
    super(message);
  }
}

const GUEST_IMAGE_TYPES = ["image/png", "image/jpeg", "image/jpg", "image/webp", "image/gif"];
const megabytes = (bytes: number) => Math.floor(bytes / (1024 * 1024));
const CODES: readonly string[] = ["unsupported_type", "too_large", "upload_failed", "not_found"];

const registered = new Map<string, GuestDocumentAuth>();

/** Remembers (or, with null, forgets) the guest auth under which a document's files are signed. */
export function registerGuestDocumentAuth(documentId: string, auth: GuestDocumentAuth | null): void {
  if (auth) registered.set(documentId, auth);
  else registered.delete(documentId);
}

/** The guest auth of the registered document a storage path lies in ("…/documents/<id>/…"), else null. */
export function guestAuthForPath(path: string): GuestDocumentAuth | null {
  const segments = path.split("/");
  for (let index = 0; index < segments.length - 1; index += 1) {
    if (segments[index] !== "documents") continue;
    const auth = registered.get(segments[index + 1]!);
    if (auth) return auth;
  }
  return null;
}

async function callFiles(auth: GuestDocumentAuth, body: Record<string, unknown>): Promise<Record<string, unknown>> {
  const { data, error } = await publicClient.functions.invoke(GUEST_DOCUMENT_UPLOAD_FUNCTION, {
    body: { token: auth.shareToken, guestCookieId: auth.guestSecret, ...body },
  });
  if (!error) return (data ?? {}) as Record<string, unknown>;
  const answer = await serverFunctionErrorBody(error);
  if (answer && (typeof answer.message === "string" || typeof answer.error === "string")) {
    const code =
      typeof answer.error === "string" && CODES.includes(answer.error) ? (answer.error as GuestUploadErrorCode) : "upload_failed";
    const text =
      (typeof answer.message === "string" && answer.message) || (typeof answer.error === "string" && answer.error) || "Upload failed.";
    throw new GuestUploadError(code, text);
  }
  throw new GuestUploadError("upload_failed", (error instanceof Error && error.message) || "Upload failed.");
}

/** Stores a file of the shared document as the guest; resolves to its storage path. */
export async function uploadGuestDocumentAsset(auth: GuestDocumentAuth, file: File): Promise<string> {
  let prepared: File;
  try {
    prepared = await prepareRichDocumentAssetFile(file);
  } catch (failure) {
    throw new GuestUploadError("unsupported_type", (failure instanceof Error && failure.message) || "Unsupported document upload type.");
  }
  if (prepared.size > RICH_DOC_ASSET_MAX_BYTES) {
    throw new GuestUploadError("too_large", `Each file must be ${megabytes(RICH_DOC_ASSET_MAX_BYTES)} MB or smaller.`);
  }
  const contentType = prepared.type || "image/png";
  const grant = await callFiles(auth, { action: "mint", contentType, byteSize: prepared.size });
  const { bucket, storagePath, token, grantId } = grant as { bucket: string; storagePath: string; token: string; grantId: string };
  const stored = await publicClient.storage.from(bucket).uploadToSignedUrl(storagePath, token, prepared, { contentType });
  if (stored.error) throw new GuestUploadError("upload_failed", stored.error.message || "Upload failed.");
  const committed = await callFiles(auth, { action: "commit", grantId });
  if (committed.ok !== true || typeof committed.storagePath !== "string" || !committed.storagePath) {
    throw new GuestUploadError("upload_failed", "Upload could not be confirmed.");
  }
  return committed.storagePath;
}

/** The image variant: only the image types, at most the image size, before anything is sent. */
export async function uploadGuestDocumentImage(auth: GuestDocumentAuth, file: File): Promise<string> {
  if (!GUEST_IMAGE_TYPES.includes(file.type)) throw new GuestUploadError("unsupported_type", "Use a PNG, JPEG, WebP, or GIF image.");
  if (file.size > RICH_DOC_IMAGE_MAX_BYTES) {
    throw new GuestUploadError("too_large", `Each image must be ${megabytes(RICH_DOC_IMAGE_MAX_BYTES)} MB or smaller.`);
  }
  return uploadGuestDocumentAsset(auth, file);
}

/** A display address of a stored file of the shared document. */
export async function signGuestDocumentAsset(auth: GuestDocumentAuth, storagePath: string): Promise<string> {
  const answer = await callFiles(auth, { action: "sign", storagePath });
  if (typeof answer.url !== "string" || !answer.url) throw new GuestUploadError("not_found", "That image is not available.");
  return `${BACKEND_URL}/storage/v1${answer.url}`;
}
