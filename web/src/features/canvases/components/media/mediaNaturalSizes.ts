// The natural size of each card's media, learnt when a picture loads or a video's metadata
// arrives, and the cards waiting to fit their height to it once. Kept for the session only.
import { atom, type Editor, type TLShapeId } from "tldraw";

import { fittedMediaHeight, mediaDetailsVisible } from "../../model/mediaDetails";
import type { MediaShape } from "../shapes/reelmarkShapeTypes";

interface NaturalSize {
  url: string;
  w: number;
  h: number;
}

const sizes = new Map<TLShapeId, NaturalSize[]>();
const waitingToFit = new Set<TLShapeId>();

/** Read by views and the resize rule so that they follow newly learnt sizes. */
export const mediaNaturalVersion = atom("mediaNaturalVersion", 0);

export function markMediaForFit(id: TLShapeId): void {
  waitingToFit.add(id);
}

export function forgetMediaCard(id: TLShapeId): void {
  waitingToFit.delete(id);
  if (sizes.delete(id)) mediaNaturalVersion.update((version) => version + 1);
}

/** Width over height of the card's media, when its size is known for the card's address. */
export function mediaAspect(card: MediaShape): number | null {
  mediaNaturalVersion.get();
  const known = sizes.get(card.id)?.find((size) => size.url === card.props.url);
  return known ? known.w / known.h : null;
}

export function mediaHeightMatchesAspect(card: MediaShape): boolean {
  const aspect = mediaAspect(card);
  return aspect === null || card.props.h === fittedMediaHeight(card.props.w, aspect, mediaDetailsVisible(card));
}

export function fitMediaHeight(editor: Editor, id: TLShapeId, aspect: number | null = null): boolean {
  const shape = editor.getShape(id);
  const card = shape?.type === "reelmark-media" ? (shape as MediaShape) : null;
  const ratio = aspect ?? (card && mediaAspect(card));
  if (!card || !ratio || editor.getIsReadonly()) return false;
  editor.updateShape<MediaShape>({ id, type: card.type, props: { h: fittedMediaHeight(card.props.w, ratio, mediaDetailsVisible(card)) } });
  return true;
}

/**
 * Records what the media shown at `urls` measures (the preview and the card's own address while
 * uploading) and fits a card that was waiting for it.
 */
export function recordMediaNaturalSize(editor: Editor, id: TLShapeId, urls: readonly string[], w: number, h: number): void {
  if (!(w > 0 && h > 0)) return;
  const others = (sizes.get(id) ?? []).filter((size) => !urls.includes(size.url));
  sizes.set(id, [...others, ...urls.map((url) => ({ url, w, h }))]);
  mediaNaturalVersion.update((version) => version + 1);
  if (waitingToFit.has(id) && !editor.getIsReadonly()) {
    waitingToFit.delete(id);
    fitMediaHeight(editor, id, w / h);
  }
}
