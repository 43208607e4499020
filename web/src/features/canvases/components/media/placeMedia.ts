// Puts media on the board: into a given media card, or as a new card centred on a point (or the
// view), sized to fit the view; the card ends up selected.
import { createShapeId, type Editor, type TLShapeId, type VecLike } from "tldraw";

import { fitScale } from "../../model/fitToViewport";
import type { MediaKind } from "../../model/mediaUrls";
import { createPlacedCard } from "../columns";
import { markMediaForFit } from "./mediaNaturalSizes";
import type { MediaShape } from "../shapes/reelmarkShapeTypes";

const PLACED_SIZE = { w: 300, h: Math.round(300 / (16 / 9)) };
const PLACED_AUDIO_SIZE = { w: 300, h: 104 };

export function mediaCardOf(editor: Editor, id: TLShapeId | null | undefined): MediaShape | null {
  const shape = id ? editor.getShape(id) : undefined;
  return shape?.type === "reelmark-media" ? (shape as MediaShape) : null;
}

export function placeMedia(
  editor: Editor,
  media: { url: string; kind: MediaKind; title: string; sourceUrl?: string },
  target: TLShapeId | null,
  point?: VecLike,
): TLShapeId {
  const view = editor.getViewportPageBounds();
  const base = media.kind === "audio" ? PLACED_AUDIO_SIZE : PLACED_SIZE;
  const scale = fitScale(base.w, base.h, view.w, view.h);
  const [w, h] = [base.w * scale, base.h * scale];
  const meta = media.sourceUrl ? { sourceUrl: media.sourceUrl } : {};
  const card = mediaCardOf(editor, target);
  if (card) {
    // A new link replaces the page the card came from (emptied, since the kit merges meta); an
    // upload keeps it until its file lands.
    const replaced = media.url && !media.sourceUrl && card.meta.sourceUrl ? { sourceUrl: "" } : {};
    editor.updateShape<MediaShape>({
      id: card.id,
      type: card.type,
      props: { url: media.url, kind: media.kind, title: media.title, w, h },
      meta: { ...card.meta, ...replaced, ...meta },
    });
    editor.select(card.id);
    markMediaForFit(card.id);
    return card.id;
  }
  const at = point ?? view.center;
  const id = createShapeId();
  editor.createShape<MediaShape>({
    id,
    type: "reelmark-media",
    x: at.x - w / 2,
    y: at.y - h / 2,
    props: { url: media.url, kind: media.kind, title: media.title, description: "", loop: false, w, h },
    meta,
  });
  editor.setCurrentTool("select");
  editor.select(id);
  markMediaForFit(id);
  return id;
}

/** An empty media card, placed like any new card (into a selected column, or mid-view). */
export function createMediaCard(editor: Editor): TLShapeId {
  return createPlacedCard(editor, "reelmark-media", 320, 196, { url: "", kind: "", title: "", description: "", loop: false });
}
