// Files of documents in the assets bucket: type checks, image preparation, upload and signed URLs.
import { supabase } from "../backend/supabase";
import { compressImageForUpload } from "./compressImage";
import { imageTransformOf, isTransformableImagePath, type ImageTransform } from "./imageTransform";
import { ASSETS_BUCKET, ASSETS_BUCKET_MAX_BYTES, RICH_DOC_ASSET_MAX_BYTES, SIGNED_URL_LIFETIME_SECONDS } from "./limits";
import { documentUploadPath, fileExtension, newStamp } from "./objectPaths";
import { sizeMessage, toUploadError } from "./uploadErrors";

const DOCUMENT_FILE_EXTENSIONS = [".png", ".jpg", ".jpeg", ".pdf"];
const DOCUMENT_FILE_TYPES = ["image/png", "image/jpeg", "image/jpg", "application/pdf"];
const RICH_IMAGE_EXTENSIONS = [".png", ".jpg", ".jpeg", ".webp", ".gif"];
const RICH_IMAGE_TYPES = ["image/png", "image/jpeg", "image/jpg", "image/webp", "image/gif"];
const RICH_ASSET_TYPES: Record<string, readonly string[]> = {
  "image/png": [".png"],
  "image/jpeg": [".jpg", ".jpeg"],
  "image/jpg": [".jpg", ".jpeg"],
  "image/webp": [".webp"],
  "image/gif": [".gif"],
  "video/mp4": [".mp4"],
  "video/webm": [".webm"],
  "video/quicktime": [".mov"],
  "audio/mpeg": [".mp3"],
  "audio/mp4": [".m4a", ".mp4"],
  "audio/x-m4a": [".m4a"],
  "audio/wav": [".wav"],
  "audio/x-wav": [".wav"],
  "audio/ogg": [".ogg", ".oga"],
  "audio/webm": [".webm"],
  "application/pdf": [".pdf"],
};
const UNSUPPORTED_ASSET = "Unsupported document upload type. Use PNG, JPEG, WebP, GIF, MP4, MOV, WebM, MP3, M4A, WAV, OGG, or PDF.";
const PREPARE = { maxDim: 2400, quality: 0.85 } as const;

export function checkDocumentFile(file: File): void {
  if (!DOCUMENT_FILE_EXTENSIONS.includes(fileExtension(file.name))) throw new Error("Only PNG, JPEG, and PDF files are allowed.");
  if (!DOCUMENT_FILE_TYPES.includes(file.type)) throw new Error("Invalid file type.");
}

export function checkRichDocumentAsset(file: File): void {
  const extensions = RICH_ASSET_TYPES[file.type.toLowerCase()];
  if (!extensions?.includes(fileExtension(file.name))) throw new Error(UNSUPPORTED_ASSET);
}

export async function prepareRichDocumentAssetFile(file: File): Promise<File> {
  checkRichDocumentAsset(file);
  return file.type.toLowerCase().startsWith("image/") ? compressImageForUpload(file, PREPARE) : file;
}

async function upload(path: string, file: File, contentType: string, originalName: string): Promise<string> {
  const { error } = await supabase.storage.from(ASSETS_BUCKET).upload(path, file, { upsert: false, contentType });
  if (error) throw toUploadError(error, originalName, file.size);
  return path;
}

export async function uploadDocumentFile(projectId: string, documentId: string, file: File): Promise<string> {
  checkDocumentFile(file);
  const prepared = file.type.startsWith("image/") ? await compressImageForUpload(file, PREPARE) : file;
  if (prepared.size > ASSETS_BUCKET_MAX_BYTES) throw new Error(sizeMessage(file.name, prepared.size));
  return upload(documentUploadPath({ projectId }, documentId, prepared.name, newStamp()), prepared, prepared.type, file.name);
}

export async function uploadRichDocumentAsset(projectId: string | null, documentId: string, file: File): Promise<string> {
  checkRichDocumentAsset(file);
  const [prepared, { data }] = await Promise.all([prepareRichDocumentAssetFile(file), supabase.auth.getUser()]);
  if (!data.user) throw new Error("Not authenticated");
  if (prepared.size > RICH_DOC_ASSET_MAX_BYTES) throw new Error(sizeMessage(file.name, prepared.size));
  const owner = projectId ? { projectId } : { userId: data.user.id };
  const contentType = prepared.type || file.type.toLowerCase();
  return upload(documentUploadPath(owner, documentId, prepared.name, newStamp()), prepared, contentType, file.name);
}

export async function uploadRichDocumentImage(projectId: string | null, documentId: string, file: File): Promise<string> {
  if (!RICH_IMAGE_EXTENSIONS.includes(fileExtension(file.name))) throw new Error("Use PNG, JPEG, WebP, or GIF.");
  if (!RICH_IMAGE_TYPES.includes(file.type)) throw new Error("Invalid image type.");
  return uploadRichDocumentAsset(projectId, documentId, file);
}

export async function getDocumentFileUrl(
  path: string,
  expiresIn = SIGNED_URL_LIFETIME_SECONDS,
  transform?: ImageTransform,
): Promise<string> {
  const bucket = supabase.storage.from(ASSETS_BUCKET);
  const variant = isTransformableImagePath(path) ? imageTransformOf(transform) : null;
  if (variant) {
    const { data } = await bucket.createSignedUrl(path, expiresIn, { transform: variant });
    if (data?.signedUrl) return data.signedUrl;
  }
  const { data, error } = await bucket.createSignedUrl(path, expiresIn);
  if (error) throw error;
  if (!data?.signedUrl) throw new Error("Failed to create signed URL");
  return data.signedUrl;
}

export async function removeDocumentFile(path: string): Promise<void> {
  const { error } = await supabase.storage.from(ASSETS_BUCKET).remove([path]);
  if (error) throw error;
}
