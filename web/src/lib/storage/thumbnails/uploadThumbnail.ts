// Stores a document thumbnail next to the document's files; blank images are not stored.
import { supabase } from "../../backend/supabase";
import { ASSETS_BUCKET } from "../limits";
import { documentThumbnailPath, extensionForMime, newStamp } from "../objectPaths";
import { toUploadError } from "../uploadErrors";
import { isBlankImage } from "./blankImage";

export async function uploadDocumentThumbnail(projectId: string | null, documentId: string, blob: Blob): Promise<string | null> {
  if (await isBlankImage(blob)) return null;
  const type = blob.type || "image/webp";
  let owner: { projectId: string } | { userId: string };
  if (projectId) owner = { projectId };
  else {
    const { data } = await supabase.auth.getUser();
    if (!data.user) throw new Error("Not authenticated");
    owner = { userId: data.user.id };
  }
  const path = documentThumbnailPath(owner, documentId, extensionForMime(type), newStamp());
  const { error } = await supabase.storage.from(ASSETS_BUCKET).upload(path, blob, { upsert: false, contentType: type });
  if (error) throw toUploadError(error, "Document thumbnail", blob.size);
  return path;
}
