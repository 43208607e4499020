// The markup's source PDF and its page images in the private bucket `markup-pages`: the PDF is
// read through a signed URL, each page image is stored under the document and named by its page,
// so a second placement overwrites the same files instead of adding copies.
import { supabase } from "@/lib/backend/supabase";
import { compressImageForUpload } from "@/lib/storage/compressImage";
import { getSignedStorageUrl } from "@/lib/storage/signedUrlCache";

export const MARKUP_BUCKET = "markup-pages";
export const NO_PDF_ACCESS = "Could not open the source PDF for this markup. You may no longer have access to this project.";
export const NO_PROJECT = "Markup pages require a project.";

export async function fetchMarkupPdf(pdfUrl: string): Promise<ArrayBuffer> {
  const url = await getSignedStorageUrl(MARKUP_BUCKET, pdfUrl);
  if (!url) throw new Error(NO_PDF_ACCESS);
  const response = await fetch(url, { credentials: "omit" });
  if (!response.ok) throw new Error(`Markup PDF fetch failed: ${response.status}`);
  return response.arrayBuffer();
}

/** Where page `index` (from 0) of a markup is stored: "<projectId>/<documentId>/page-<n>.<ext>". */
export const markupPageImagePath = (projectId: string, documentId: string, index: number, extension: "png" | "webp") =>
  `${projectId}/${documentId}/page-${index + 1}.${extension}`;

export interface StoredPage {
  src: string;
  fileSize: number;
}

/** Stores one rendered page (WebP when that is smaller) and gives the address the canvas keeps. */
export async function storeMarkupPage(projectId: string | null, documentId: string, index: number, png: Blob): Promise<StoredPage> {
  const file = await compressImageForUpload(new File([png], `page-${index + 1}.png`, { type: "image/png" }), {
    maxDim: 2400,
    quality: 0.88,
    minBytes: 0,
  });
  if (!projectId) throw new Error(NO_PROJECT);
  const path = markupPageImagePath(projectId, documentId, index, file.type === "image/webp" ? "webp" : "png");
  const bucket = supabase.storage.from(MARKUP_BUCKET);
  const { error } = await bucket.upload(path, file, { upsert: true, contentType: file.type });
  if (error) throw new Error(error.message);
  return { src: bucket.getPublicUrl(path).data.publicUrl, fileSize: png.size };
}
