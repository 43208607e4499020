// What a shot card keeps in its meta: the picture it shows and the draft shot it holds.
import type { ShotCardShape } from "../shapes/reelmarkShapeTypes";
import type { DraftShot } from "./ShotCardCreateForm";

export function shotCardStoryboardUrl(card: ShotCardShape): string | null {
  return typeof card.meta.storyboardUrl === "string" ? card.meta.storyboardUrl : null;
}

export const readDraftShot = (card: ShotCardShape) =>
  card.meta.draftShot && typeof card.meta.draftShot === "object" ? (card.meta.draftShot as unknown as DraftShot) : null;
