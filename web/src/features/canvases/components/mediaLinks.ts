// Links pasted or dropped onto a canvas: media files and the players of known providers become
// media cards; a link that is not an http(s) address is refused and nothing is created.
import { toast } from "sonner";
import type { Editor, TLShapeId, VecLike } from "tldraw";

import { directMediaUrl, embedPlayerUrl, mediaKindOfUrl } from "../model/mediaUrls";
import { cancelMediaUpload } from "./media/mediaUploads";
import { placeMedia } from "./media/placeMedia";

export const REFUSED_LINK_MESSAGE = "Only http(s) links can be added to a canvas.";

/** True when the link was taken care of (placed as media or refused). */
export function addMediaFromUrl(editor: Editor, text: string, point?: VecLike, target: TLShapeId | null = null): boolean {
  const link = text.trim();
  if (!link) return true;
  if (target) cancelMediaUpload(target);
  if (!directMediaUrl(link)) {
    toast.error(REFUSED_LINK_MESSAGE);
    return true;
  }
  const kind = mediaKindOfUrl(link);
  if (kind === "embed" && !embedPlayerUrl(link)) return false;
  if (kind === "image") return false;
  placeMedia(
    editor,
    { url: kind === "embed" ? embedPlayerUrl(link)! : link, kind, title: "", sourceUrl: kind === "embed" ? link : undefined },
    target,
    point,
  );
  return true;
}
