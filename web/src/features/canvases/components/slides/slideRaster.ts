// Rendering slide tiles without getting in the user's way: a worker renders one slide at a time,
// only while the user is neither drawing nor editing, and skips slides that scrolled out of view
// or went away meanwhile.
import type { Editor, TLShapeId } from "tldraw";

import { SLIDE_WIDTH } from "../../model/slides/slideFrames";
import { slideSignature, type SlideSignature } from "../../model/slides/slideSignature";
import { isUserInteracting, runWhenIdle, type PointerActivityTracker } from "../collaboratorCursor";
import { isSlideId, slideBounds } from "./slideShapes";

export const TILE_SCALE = 288 / SLIDE_WIDTH;
const RECHECK_MS = 500;

export const isMidInteraction = isUserInteracting;

/** Resolves once the worker may render: at once when cancelled or while the user is idle. */
export function waitForRasterGap(editor: Editor, isCancelled: () => boolean, tracker: PointerActivityTracker | null): Promise<void> {
  return new Promise((resolve) => {
    // Each pass looks again when the browser is idle or after a while, whichever comes first.
    let round = 0;
    const check = () => {
      if (isCancelled() || !isMidInteraction(editor, tracker)) {
        round = -1;
        return resolve();
      }
      const mine = ++round;
      const again = () => {
        if (mine === round) check();
      };
      runWhenIdle(again);
      setTimeout(again, RECHECK_MS);
    };
    check();
  });
}

/** The records a slide's picture is made of: the frame and everything in it, ids sorted. */
export function slideRecords(editor: Editor, slideId: string): unknown[] {
  return [...editor.getShapeAndDescendantIds([slideId as TLShapeId])]
    .sort()
    .map((id) => editor.getShape(id))
    .filter(Boolean);
}

/** Remembers, per slide, the signature its tile was last rendered from. */
export class SlideThumbnailCache {
  private readonly signatures = new Map<string, SlideSignature>();

  isDirty(editor: Editor, slideId: string): boolean {
    return slideSignature(slideRecords(editor, slideId), this.signatures.get(slideId)) !== null;
  }

  record(editor: Editor, slideId: string): void {
    const next = slideSignature(slideRecords(editor, slideId), this.signatures.get(slideId));
    if (next) this.signatures.set(slideId, next);
  }
}

/** The slide's tile picture, or null when the kit renders nothing for it. */
export async function renderSlideTile(editor: Editor, slideId: string): Promise<Blob | null> {
  const bounds = slideBounds(editor, slideId);
  if (!bounds || !isSlideId(editor, slideId)) return null;
  const ids = [...editor.getShapeAndDescendantIds([slideId as TLShapeId])];
  const result = await editor.toImage(ids, { format: "png", background: true, darkMode: false, padding: 0, bounds, scale: TILE_SCALE });
  return result?.blob && result.blob.size > 0 ? result.blob : null;
}
