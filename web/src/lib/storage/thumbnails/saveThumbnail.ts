// Stores a new thumbnail and swaps it into the document row. Two writers racing for one document
// are settled by the compare-and-set on thumb_path: the loser removes its own upload.
import { ASSETS_BUCKET } from "../limits";
import { supabase } from "../../backend/supabase";
import { readDocumentThumbPath, replaceDocumentThumbnailPath } from "./documentThumbRow";
import { isOwnDocumentObject } from "./thumbnailOwnership";
import { refreshDocumentThumbUrl } from "./thumbnailUrls";
import { uploadDocumentThumbnail } from "./uploadThumbnail";

export interface ThumbnailSaverDeps {
  readThumbPath(documentId: string): Promise<string | null>;
  upload(projectId: string | null, documentId: string, blob: Blob): Promise<string | null>;
  swapThumbPath(documentId: string, from: string | null, to: string): Promise<boolean>;
  remove(path: string): Promise<unknown>;
  refreshUrl(path: string): Promise<unknown>;
}

export function createThumbnailSaver(deps: ThumbnailSaverDeps) {
  const quietly = (work: () => Promise<unknown>) => work().catch(() => undefined);

  return async function refreshDocumentThumbnail(projectId: string | null, documentId: string, blob: Blob): Promise<string | null> {
    const [current, uploaded] = await Promise.all([deps.readThumbPath(documentId), deps.upload(projectId, documentId, blob)]);
    if (!uploaded) return null;
    const swapped = await deps.swapThumbPath(documentId, current, uploaded).catch(() => false);
    if (!swapped) {
      await quietly(() => deps.remove(uploaded));
      return null;
    }
    await quietly(() => deps.refreshUrl(uploaded));
    if (current && current !== uploaded && isOwnDocumentObject(current, projectId, documentId)) {
      await quietly(() => deps.remove(current));
    }
    return uploaded;
  };
}

export const refreshDocumentThumbnail = createThumbnailSaver({
  readThumbPath: readDocumentThumbPath,
  upload: uploadDocumentThumbnail,
  swapThumbPath: replaceDocumentThumbnailPath,
  remove: async (path) => {
    const { error } = await supabase.storage.from(ASSETS_BUCKET).remove([path]);
    if (error) throw error;
  },
  refreshUrl: refreshDocumentThumbUrl,
});
