// Where each thread's pin sits on the page now. A shape's pin follows the shape; when the shape
// is gone the pin stays where it was last seen, and its creator's client turns the anchor into a
// point there, so the conversation outlives what it was about.
import type { Editor, TLCommentAnchor, TLCommentThread, TLShapeId } from "tldraw";

import { fractionInBox, pointInBox, regionPin, type PagePoint } from "../../model/comments/anchors";

const lastSeen = new WeakMap<Editor, Map<string, PagePoint>>();

function seen(editor: Editor): Map<string, PagePoint> {
  let map = lastSeen.get(editor);
  if (!map) {
    map = new Map();
    lastSeen.set(editor, map);
  }
  return map;
}

/** The page point an anchor puts its pin on, or null for a page anchor or a shape that is gone. */
export function anchorPoint(editor: Editor, anchor: TLCommentAnchor): PagePoint | null {
  if (anchor.type === "point") return { x: anchor.x, y: anchor.y };
  if (anchor.type === "region") return regionPin(anchor);
  if (anchor.type === "page") return null;
  const shape = editor.getShape(anchor.shapeId as TLShapeId);
  if (!shape) return null;
  if (anchor.isPrecise) {
    const bounds = editor.getShapeGeometry(shape).bounds;
    const page = editor.getShapePageTransform(shape).applyToPoint(pointInBox(anchor, bounds));
    return { x: page.x, y: page.y };
  }
  const bounds = editor.getShapePageBounds(shape)!;
  return { x: bounds.maxX, y: bounds.minY };
}

/** The page point of a thread's pin: its anchor's, or where it was last seen when its shape is gone. */
export function pinPoint(editor: Editor, thread: TLCommentThread): PagePoint | null {
  const point = anchorPoint(editor, thread.anchor);
  if (point) {
    if (thread.anchor.type === "shape") seen(editor).set(thread.id, point);
    return point;
  }
  return thread.anchor.type === "shape" ? (seen(editor).get(thread.id) ?? null) : null;
}

/** Where a thread whose shape is gone was last seen on this client, or null. */
export function lostShapePoint(editor: Editor, thread: TLCommentThread): PagePoint | null {
  if (thread.anchor.type !== "shape" || editor.getShape(thread.anchor.shapeId as TLShapeId)) return null;
  return seen(editor).get(thread.id) ?? null;
}

/** The anchor for a pin dropped at a page point: the shape there, or the point itself. */
export function anchorForDrop(editor: Editor, point: PagePoint): TLCommentAnchor {
  const shape = editor.getShapeAtPoint(point, { hitInside: true, renderingOnly: true });
  if (!shape) return { type: "point", x: point.x, y: point.y };
  const fraction = fractionInBox(editor.getPointInShapeSpace(shape, point), editor.getShapeGeometry(shape).bounds);
  return { type: "shape", shapeId: shape.id, x: fraction.x, y: fraction.y, isPrecise: true };
}
