// Placing new cards beside a shape on the page and bringing them into view.
import { Box, type Editor, type TLShapeId } from "tldraw";

import { placeBeside } from "../../model/besidePlacement";

/** A free page position right of the shape for a w x h card, or null. */
export function placeBesideShape(editor: Editor, shapeId: TLShapeId, width: number, height: number): { x: number; y: number } | null {
  const target = editor.getShapePageBounds(shapeId);
  if (!target) return null;
  const others = editor
    .getCurrentPageShapes()
    .filter((shape) => shape.id !== shapeId)
    .map((shape) => editor.getShapePageBounds(shape.id))
    .filter((bounds): bounds is Box => !!bounds);
  return placeBeside(target, others, width, height);
}

/** Pans the view to the shapes, at the current zoom, when they are not wholly in sight. */
export function revealShapes(editor: Editor, ids: readonly TLShapeId[]): void {
  const bounds = Box.Common(ids.map((id) => editor.getShapePageBounds(id)).filter((box): box is Box => !!box));
  if (ids.length === 0 || editor.getViewportPageBounds().contains(bounds)) return;
  editor.zoomToBounds(bounds, { targetZoom: editor.getZoomLevel(), inset: 24, animation: { duration: 220 } });
}
