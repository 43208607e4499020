// The slides of a live canvas as the kit stores them: reading them in order, making, moving and
// renaming their frames, and finding the slide a shape sits in.
import { createShapeId, type Editor, type TLFrameShape, type TLShape, type TLShapeId } from "tldraw";

import { FIRST_SLIDE_ID, isSlideShape, nextSlideFrame, orderSlides, SLIDE_META, type SlideFrame } from "../../model/slides/slideFrames";
import { renumberPlan, reorderPlan } from "../../model/slides/slideOrder";

const asFrame = (shape: TLFrameShape): SlideFrame => ({
  id: shape.id,
  x: shape.x,
  y: shape.y,
  w: shape.props.w,
  h: shape.props.h,
  name: shape.props.name,
});

const isSlide = (editor: Editor, shape: TLShape | undefined): shape is TLFrameShape =>
  !!shape && isSlideShape(shape, editor.getCurrentPageId());

/** The slides of the current page in order; reactive when read inside a reaction or `useValue`. */
export function readSlides(editor: Editor): SlideFrame[] {
  const frames: SlideFrame[] = [];
  for (const id of editor.getSortedChildIdsForParent(editor.getCurrentPageId())) {
    const shape = editor.getShape(id);
    if (isSlide(editor, shape)) frames.push(asFrame(shape));
  }
  return orderSlides(frames);
}

export const isSlideId = (editor: Editor, id: string | null): boolean => id !== null && isSlide(editor, editor.getShape(id as TLShapeId));

function createSlide(editor: Editor, id: TLShapeId, frame: Omit<SlideFrame, "id">): void {
  editor.createShape<TLFrameShape>({
    id,
    type: "frame",
    parentId: editor.getCurrentPageId(),
    x: frame.x,
    y: frame.y,
    props: { w: frame.w, h: frame.h, name: frame.name },
    meta: { ...SLIDE_META },
  });
}

/**
 * Gives an empty slides document its first slide. The frame's id is the same on every client, so
 * two clients opening the document at once make one slide between them, not two on top of each
 * other. Returns the first slide's id, or null when there is none and none could be made.
 */
export function ensureFirstSlide(editor: Editor): string | null {
  const existing = readSlides(editor)[0];
  if (existing) return existing.id;
  const id = FIRST_SLIDE_ID as TLShapeId;
  if (editor.getShape(id)) return null;
  editor.run(() => createSlide(editor, id, nextSlideFrame([])), { history: "ignore" });
  return id;
}

/** A new slide right of the last one; returns its id. */
export function addSlide(editor: Editor): string {
  const id = createShapeId();
  createSlide(editor, id, nextSlideFrame(readSlides(editor)));
  return id;
}

/** Moves the slide at `from` to `to` in one undoable change; false when the move is refused. */
export function reorderSlides(editor: Editor, from: number, to: number): boolean {
  if (editor.getIsReadonly()) return false;
  const updates = reorderPlan(readSlides(editor), from, to);
  if (!updates) return false;
  if (updates.length === 0) return true;
  editor.markHistoryStoppingPoint("reorder slides");
  editor.updateShapes(updates.map(({ id, x, y, name }) => ({ id: id as TLShapeId, type: "frame", x, y, props: { name } })));
  return true;
}

/** Brings default names in step with the slides' places, outside the undo history. */
export function renumberSlides(editor: Editor): void {
  if (editor.getIsReadonly()) return;
  const renames = renumberPlan(readSlides(editor));
  if (renames.length === 0) return;
  editor.run(() => editor.updateShapes(renames.map(({ id, name }) => ({ id: id as TLShapeId, type: "frame", props: { name } }))), {
    history: "ignore",
  });
}

/** The slide among the shape's ancestors, or null when it sits in none. */
export function slideOfShape(editor: Editor, id: TLShapeId): string | null {
  let shape = editor.getShape(id);
  while (shape) {
    const parent = editor.getShape(shape.parentId as TLShapeId);
    if (!parent) return null;
    if (isSlide(editor, parent)) return parent.id;
    shape = parent;
  }
  return null;
}

/** The slide's rectangle on the page, or null when the kit has none for it. */
export function slideBounds(editor: Editor, id: string | null) {
  return id === null ? null : (editor.getShapePageBounds(id as TLShapeId) ?? null);
}
