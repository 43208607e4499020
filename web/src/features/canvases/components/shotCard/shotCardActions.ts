// Operations on shot cards that the toolbar, the card itself and the tool list share: a new empty
// card, and the frame beside a card in which a storyboard is sketched.
import { createShapeId, type Editor, type TLShapeId } from "tldraw";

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
