// Links pasted or dropped onto a canvas: media files and the players of known providers become
// media cards; a link that is not an http(s) address is refused and nothing is created.
import { createShapeId, type Editor, type VecLike } from "tldraw";
import { toast } from "sonner";

import { fitScale } from "../model/fitToViewport";
import { directMediaUrl, embedPlayerUrl, mediaKindOfUrl } from "../model/mediaUrls";

export const REFUSED_LINK_MESSAGE = "Only http(s) links can be added to a canvas.";

/** True when the link was taken care of (placed as media or refused). */
export function addMediaFromUrl(editor: Editor, text: string, point?: VecLike): boolean {
  const link = text.trim();
  if (!link) return true;
  if (!directMediaUrl(link)) {
    toast.error(REFUSED_LINK_MESSAGE);
    return true;
  }
  const kind = mediaKindOfUrl(link);
  if (kind === "embed" && !embedPlayerUrl(link)) return false;
  if (kind === "image") return false;
  const view = editor.getViewportPageBounds();
  const base = kind === "audio" ? { w: 300, h: 104 } : { w: 300, h: 169 };
  const scale = fitScale(base.w, base.h, view.w, view.h);
  const [w, h] = [base.w * scale, base.h * scale];
  const at = point ?? view.center;
  const id = createShapeId();
  editor.createShape({
    id,
    type: "reelmark-media",
    x: at.x - w / 2,
    y: at.y - h / 2,
    props: { url: kind === "embed" ? embedPlayerUrl(link)! : link, kind, title: "", description: "", loop: false, w, h },
    meta: kind === "embed" ? { sourceUrl: link } : {},
  });
  editor.setCurrentTool("select");
  editor.select(id);
  return true;
}
