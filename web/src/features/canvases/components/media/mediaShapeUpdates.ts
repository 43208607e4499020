// Changes to a media card made from its own views and toolbar. Each keeps the card's height in
// step with the details strip, so opening or pinning the strip adds room under the media rather
// than squeezing it.
import type { Editor, JsonObject, TLShapeId } from "tldraw";

import { heightAfterDetailsChange, mediaDetailsPinned } from "../../model/mediaDetails";
import type { MediaShape } from "../shapes/reelmarkShapeTypes";
import { mediaCardOf } from "./placeMedia";

export function updateMediaShape(
  editor: Editor,
  id: TLShapeId,
  change: { props?: Partial<MediaShape["props"]>; meta?: JsonObject },
): boolean {
  const card = mediaCardOf(editor, id);
  if (!card || editor.getIsReadonly()) return false;
  const next = { ...card, props: { ...card.props, ...change.props }, meta: { ...card.meta, ...change.meta } };
  editor.updateShape<MediaShape>({
    id,
    type: card.type,
    props: { ...next.props, h: heightAfterDetailsChange(card, next) },
    meta: next.meta,
  });
  return true;
}

/** Opens or closes the strip by hand; pinned details stay as they are. */
export function toggleMediaDetails(editor: Editor, id: TLShapeId): boolean {
  const card = mediaCardOf(editor, id);
  if (!card || mediaDetailsPinned(card)) return false;
  return updateMediaShape(editor, id, { meta: { detailsOpen: card.meta.detailsOpen !== true } });
}

export function setMediaFillCard(editor: Editor, id: TLShapeId, on: boolean): boolean {
  return updateMediaShape(editor, id, { meta: { fillCard: on } });
}

export function setMediaHideLink(editor: Editor, id: TLShapeId, hide: boolean): boolean {
  return updateMediaShape(editor, id, { meta: { hideLink: hide } });
}
