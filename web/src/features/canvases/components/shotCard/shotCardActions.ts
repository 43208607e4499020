// Operations on shot cards that the toolbar, the card itself and the tool list share: a new empty
// card, the frame beside a card in which a storyboard is sketched, and a picture put on a card.
import { createShapeId, type Editor, type TLShapeId } from "tldraw";

import { uploadSyncImageAsset } from "@/lib/canvas/syncAssets";

import { setShotStoryboardUrl, storyboardClaims } from "../../data/shotStoryboards";
import { SHOT_CARD_EMPTY_HEIGHT, SHOT_CARD_LAYOUT_WIDTH, storyboardDraftFrameName, storyboardDraftFrameRect } from "../../model/shotCard";
import { createPlacedCard } from "../columns";
import type { ShotCardShape } from "../shapes/reelmarkShapeTypes";
import { storyboardDraft } from "./canvasAtoms";

/** An empty card (its create form) in the given project, placed like every new card. */
export function createShotCard(editor: Editor, projectId: string): TLShapeId {
  return createPlacedCard(editor, "reelmark-shot-card", SHOT_CARD_LAYOUT_WIDTH, SHOT_CARD_EMPTY_HEIGHT, { shotId: null, projectId });
}

/** Opens a frame beside the card to sketch in and switches to the pen; the banner finishes the flow. */
export function openStoryboardDrawFrame(editor: Editor, card: ShotCardShape, shotNumber = ""): TLShapeId | null {
  const bounds = editor.getShapePageBounds(card);
  if (!bounds) return null;
  const rect = storyboardDraftFrameRect(bounds);
  const frameId = createShapeId();
  editor.createShape({
    id: frameId,
    type: "frame",
    x: rect.x,
    y: rect.y,
    props: { w: rect.w, h: rect.h, name: storyboardDraftFrameName(shotNumber) },
  });
  storyboardDraft.set({
    cardShapeId: card.id,
    frameShapeId: frameId,
    shotId: card.props.shotId,
    projectId: card.props.projectId,
    shotNumber,
  });
  editor.setEditingShape(null);
  editor.zoomToBounds({ x: rect.x, y: rect.y, w: rect.w, h: rect.h }, { inset: 40, animation: { duration: 300 } });
  editor.setCurrentTool("draw");
  return frameId;
}

/** The selected shot card when exactly one is selected. */
export function selectedShotCard(editor: Editor): ShotCardShape | null {
  const shape = editor.getOnlySelectedShape();
  return shape?.type === "reelmark-shot-card" ? (shape as ShotCardShape) : null;
}

/** The card a picture is for, with the shot and project it showed when the picture was asked for. */
export interface StoryboardTarget {
  cardId: string;
  shotId: string | null;
  projectId: string;
}

/**
 * Uploads a picture to the board and makes it the card's storyboard. A card of a shot first claims
 * the picture for its shot, which stores a copy in storyboard storage and points the shot at that
 * copy only, so the shot never names a board file a purge could remove; when the card went away
 * meanwhile the shot still gets its copy. False when the board turned read-only during the upload.
 */
export async function attachStoryboardPicture(editor: Editor, target: StoryboardTarget, file: File, documentId: string): Promise<boolean> {
  const { src } = await uploadSyncImageAsset(target.projectId || null, documentId, file);
  if (editor.getIsReadonly()) return false;
  const cardId = target.cardId as TLShapeId;
  const showsShot = () => (editor.getShape(cardId) as ShotCardShape | undefined)?.props.shotId === target.shotId;
  if (target.shotId && target.projectId) {
    if (showsShot()) await storyboardClaims.claim({ projectId: target.projectId, shotId: target.shotId, cardId, url: src });
    else await setShotStoryboardUrl(target.projectId, target.shotId, src);
  }
  if (editor.getIsReadonly()) return false;
  const card = editor.getShape(cardId);
  // Its claim is made already, so the claim rules find nothing new to write for this change.
  if (card && showsShot()) editor.updateShape({ id: card.id, type: card.type, meta: { ...card.meta, storyboardUrl: src } });
  return true;
}
