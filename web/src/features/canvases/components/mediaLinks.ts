// Links pasted or dropped onto a canvas, or pasted into a chosen media card: media files and the
// players of known providers become media cards; a link that is not an http(s) address is
// refused and nothing is created or changed.
import { toast } from "sonner";
import type { Editor, TLShapeId, VecLike } from "tldraw";

import { directMediaUrl, embedPlayerUrl, mediaKindOfUrl } from "../model/mediaUrls";
import { cancelMediaUpload } from "./media/mediaUploads";
import { placeMedia } from "./media/placeMedia";

export const REFUSED_LINK_MESSAGE = "Only http(s) links can be added to a canvas.";
export const UNEMBEDDABLE_LINK_MESSAGE = "This link cannot be embedded.";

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
  const player = kind === "embed" ? embedPlayerUrl(link) : null;
  if (kind === "embed" && !player) {
    // Without a card to fill, such a page becomes the kit's own link card; a card keeps its media.
    if (!target) return false;
    toast.error(UNEMBEDDABLE_LINK_MESSAGE);
    return true;
  }
  // Without a card to fill, a picture link is imported as a picture of the board.
  if (kind === "image" && !target) return false;
  placeMedia(editor, { url: player ?? link, kind, title: "", sourceUrl: player ? link : undefined }, target, point);
  return true;
}
