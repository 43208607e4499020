// Pictures dragged onto the upper part of a shot card become the card's picture and its shot's
// storyboard; the picture shape itself leaves the board.
import { toast } from "sonner";
import type { Editor, TLImageShape, TLShapeId } from "tldraw";

import { setShotStoryboardUrl } from "../../data/shotStoryboards";
import type { ShotCardShape } from "../shapes/reelmarkShapeTypes";

const DROP_ZONE = 0.4;

function cardUnder(editor: Editor, point: { x: number; y: number }): ShotCardShape | null {
  for (const shape of editor.getCurrentPageShapesSorted().reverse()) {
    if (shape.type !== "reelmark-shot-card") continue;
    const bounds = editor.getShapePageBounds(shape);
    if (
      bounds &&
      point.x >= bounds.minX &&
      point.x <= bounds.maxX &&
      point.y >= bounds.minY &&
      point.y <= bounds.minY + bounds.h * DROP_ZONE
    )
      return shape as ShotCardShape;
  }
  return null;
}

function attach(editor: Editor, imageIds: TLShapeId[]): void {
  const writes: { card: ShotCardShape; src: string }[] = [];
  const mark = editor.markHistoryStoppingPoint("attach-image-to-shot-card");
  editor.run(() => {
    for (const id of imageIds) {
      const image = editor.getShape<TLImageShape>(id);
      const bounds = image && editor.getShapePageBounds(image);
      if (!image || !bounds || !image.props.assetId) continue;
      const card = cardUnder(editor, bounds.center);
      const asset = editor.getAsset(image.props.assetId);
      const src = asset?.type === "image" ? asset.props.src : null;
      if (!card || !src) continue;
      editor.updateShape({ id: card.id, type: card.type, meta: { ...card.meta, storyboardUrl: src } });
      editor.deleteShape(image.id);
      writes.push({ card, src });
    }
  });
  if (writes.length === 0) return;
  editor.squashToMark(mark);
  toast.success("Image attached to shot card");
  for (const { card, src } of writes)
    if (card.props.shotId && card.props.projectId)
      setShotStoryboardUrl(card.props.projectId, card.props.shotId, src).catch((failure) => {
        console.error("[storyboardAttach] shot update failed", failure);
        toast.error("The image is on the board, but the shot list could not be updated.");
      });
}

/** Watches image moves and attaches the moved pictures when the pointer is released. */
export function installStoryboardAttach(editor: Editor): () => void {
  const moved = new Set<TLShapeId>();
  const offChange = editor.sideEffects.registerAfterChangeHandler("shape", (before, after, source) => {
    if (source === "user" && after.type === "image" && (before.x !== after.x || before.y !== after.y)) moved.add(after.id);
  });
  const onEvent = (info: { name: string }) => {
    if (info.name !== "pointer_up" || moved.size === 0 || editor.getIsReadonly()) return;
    requestAnimationFrame(() => {
      const ids = [...moved];
      moved.clear();
      attach(editor, ids);
    });
  };
  editor.on("event", onEvent);
  return () => {
    offChange();
    editor.off("event", onEvent);
  };
}
