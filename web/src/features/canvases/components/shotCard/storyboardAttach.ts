// Pictures dragged onto the upper part of a shot card become the card's picture and its shot's
// storyboard; the picture shape itself leaves the board. Cards of one shot share its storyboard
// through their claims.
import { toast } from "sonner";
import { react, type Editor, type TLImageShape, type TLShapeId } from "tldraw";

import { storyboardClaims } from "../../data/shotStoryboards";
import type { ShotCardShape } from "../shapes/reelmarkShapeTypes";
import { shotCardDropTarget } from "./canvasAtoms";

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
  let attached = 0;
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
      attached += 1;
    }
  });
  if (attached === 0) return;
  editor.squashToMark(mark);
  toast.success("Image attached to shot card");
}

const pictureOf = (card: ShotCardShape) => (typeof card.meta.storyboardUrl === "string" && card.meta.storyboardUrl) || null;

// A card's picture change becomes its claim on its shot's storyboard; only this user's own changes
// write, so each collaborator's page writes what its user did.
function installClaims(editor: Editor): () => void {
  const offDelete = editor.sideEffects.registerAfterDeleteHandler("shape", (shape) => {
    if (shape.type === "reelmark-shot-card" && (shape as ShotCardShape).props.shotId)
      void storyboardClaims.drop((shape as ShotCardShape).props.shotId!, shape.id);
  });
  const offChange = editor.sideEffects.registerAfterChangeHandler("shape", (before, after, source) => {
    if (source !== "user" || after.type !== "reelmark-shot-card") return;
    const [was, now] = [before as ShotCardShape, after as ShotCardShape];
    const url = pictureOf(now);
    if (was.props.shotId !== now.props.shotId) {
      if (was.props.shotId) void storyboardClaims.drop(was.props.shotId, was.id);
      // A card that takes a shot while it shows a picture (a draft made into a shot) gives it that picture.
      if (!url) return;
    } else if (url === pictureOf(was)) return;
    if (!now.props.shotId || !now.props.projectId) return;
    storyboardClaims.claim({ projectId: now.props.projectId, shotId: now.props.shotId, cardId: now.id, url }).catch((failure) => {
      console.error("[storyboardAttach] shot update failed", failure);
      toast.error(
        url
          ? "The image is on the board, but the shot list could not be updated."
          : "The image is off the board, but the shot list could not be updated.",
      );
    });
  });
  return () => {
    offDelete();
    offChange();
  };
}

// While a picture is dragged, the card whose drop zone holds its centre shows that it will take it.
function installDropHighlight(editor: Editor): () => void {
  return react("shot card drop target", () => {
    const image = editor.isIn("select.translating") ? editor.getSelectedShapes().find((shape) => shape.type === "image") : undefined;
    const point = image ? (editor.getShapePageBounds(image)?.center ?? editor.inputs.getCurrentPagePoint()) : null;
    const target = point ? (cardUnder(editor, point)?.id ?? null) : null;
    if (shotCardDropTarget.get() !== target) shotCardDropTarget.set(target);
  });
}

/** Attaches moved pictures when the pointer is released, and mirrors card pictures into shots. */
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
      shotCardDropTarget.set(null);
      attach(editor, ids);
    });
  };
  editor.on("event", onEvent);
  const offClaims = installClaims(editor);
  const offHighlight = installDropHighlight(editor);
  return () => {
    offHighlight();
    offClaims();
    offChange();
    editor.off("event", onEvent);
  };
}
