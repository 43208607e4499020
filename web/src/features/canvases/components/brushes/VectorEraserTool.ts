// The vector eraser: cuts ink strokes where it passes and keeps what remains as separate strokes.
import { createShapeId, StateNode, type Editor, type TLShapePartial, type VecModel } from "tldraw";

import { eraserRadiusPx } from "../../model/brushes";
import { cutStroke } from "../../model/eraser/cutStroke";
import { brushThicknessAtoms, VECTOR_ERASER_TOOL } from "./brushState";
import { inputPointsOf, isInkShape, outlineOf, pieceProps, smoothedPointsOf, type InkShape } from "./inkStrokes";

/** Erases along the page segment a→b; every change of one step lands as one change. */
export function eraseAlong(editor: Editor, a: VecModel, b: VecModel): void {
  if (editor.getIsReadonly()) return;
  const radius = eraserRadiusPx(brushThicknessAtoms.eraser.get()) / editor.getZoomLevel();
  const reach = {
    minX: Math.min(a.x, b.x) - radius - 1,
    minY: Math.min(a.y, b.y) - radius - 1,
    maxX: Math.max(a.x, b.x) + radius + 1,
    maxY: Math.max(a.y, b.y) + radius + 1,
  };
  const updates: TLShapePartial[] = [];
  const creations: TLShapePartial[] = [];
  const deletions: InkShape["id"][] = [];
  for (const shape of editor.getCurrentPageShapes()) {
    if (!isInkShape(shape) || editor.isShapeOrAncestorLocked(shape)) continue;
    const bounds = editor.getShapePageBounds(shape);
    if (!bounds || bounds.maxX < reach.minX || bounds.minX > reach.maxX || bounds.maxY < reach.minY || bounds.minY > reach.maxY) {
      continue;
    }
    const toLocal = editor.getShapePageTransform(shape).clone().invert();
    const outline = outlineOf(shape);
    const inputs = inputPointsOf(shape);
    const result = cutStroke({
      inputs,
      strokePoints: smoothedPointsOf(inputs, outline),
      a: toLocal.applyToPoint(a),
      b: toLocal.applyToPoint(b),
      radius: radius + outline.size / 2,
      minLength: outline.size,
      size: outline.size,
      streamline: outline.streamline,
    });
    if (result === "untouched") continue;
    if (result.length === 0) {
      deletions.push(shape.id);
      continue;
    }
    result.forEach((piece, n) => {
      const { origin, props } = pieceProps(shape, piece);
      const cos = Math.cos(shape.rotation);
      const sin = Math.sin(shape.rotation);
      const x = shape.x + origin.x * cos - origin.y * sin;
      const y = shape.y + origin.x * sin + origin.y * cos;
      if (n === 0) {
        updates.push({ id: shape.id, type: shape.type, x, y, props });
      } else {
        creations.push({
          id: createShapeId(),
          type: shape.type,
          parentId: shape.parentId,
          x,
          y,
          rotation: shape.rotation,
          opacity: shape.opacity,
          meta: { ...shape.meta },
          props: { ...shape.props, ...props },
        });
      }
    });
  }
  if (updates.length + creations.length + deletions.length === 0) return;
  editor.run(() => {
    if (updates.length) editor.updateShapes(updates);
    if (creations.length) editor.createShapes(creations);
    if (deletions.length) editor.deleteShapes(deletions);
  });
}

export class VectorEraserTool extends StateNode {
  static override id = VECTOR_ERASER_TOOL;
  static override isLockable = false;
  static override useCoalescedEvents = true;

  private erasing = false;
  private last: VecModel | null = null;

  override onEnter() {
    this.editor.setCursor({ type: "cross", rotation: 0 });
  }

  override onExit() {
    this.erasing = false;
    this.last = null;
  }

  override onPointerDown() {
    const point = this.editor.inputs.getCurrentPagePoint().clone();
    this.erasing = true;
    this.editor.markHistoryStoppingPoint("ink-erase");
    eraseAlong(this.editor, point, point);
    this.last = point;
  }

  override onPointerMove() {
    if (!this.erasing || !this.last) return;
    const point = this.editor.inputs.getCurrentPagePoint().clone();
    eraseAlong(this.editor, this.last, point);
    this.last = point;
  }

  override onPointerUp() {
    if (this.erasing && this.last) eraseAlong(this.editor, this.last, this.editor.inputs.getCurrentPagePoint().clone());
    this.erasing = false;
    this.last = null;
  }

  override onCancel() {
    this.erasing = false;
    this.last = null;
    this.editor.setCurrentTool("select");
  }
}
