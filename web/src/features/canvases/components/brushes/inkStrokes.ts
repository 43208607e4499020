// Reading an ink shape the way the kit's freehand renderer draws it, and writing pieces back.
import { b64Vecs, getPointsFromDrawSegments, getStrokePoints, type TLDrawShape, type TLHighlightShape } from "tldraw";

import { inkOutline, type InkOutline } from "../../model/brushes";
import type { InkPiece, InkPoint, SmoothedPoint } from "../../model/eraser/cutStroke";

export type InkShape = TLDrawShape | TLHighlightShape;

export const isInkShape = (shape: { type: string }): shape is InkShape => shape.type === "draw" || shape.type === "highlight";

export function outlineOf(shape: InkShape): InkOutline {
  const props = shape.props as Partial<TLDrawShape["props"]> & TLHighlightShape["props"];
  return inkOutline({ type: shape.type, size: props.size, dash: props.dash, scale: props.scale, isPen: props.isPen });
}

const scalesOf = (shape: InkShape) => ({ sx: shape.props.scaleX ?? 1, sy: shape.props.scaleY ?? 1 });

export function inputPointsOf(shape: InkShape): InkPoint[] {
  const { sx, sy } = scalesOf(shape);
  return getPointsFromDrawSegments(shape.props.segments, sx, sy).map((p) => ({ x: p.x, y: p.y, z: p.z ?? 0.5 }));
}

/** The renderer's smoothed points, each tied to the input point it came from. */
export function smoothedPointsOf(inputs: readonly InkPoint[], outline: InkOutline): SmoothedPoint[] {
  const points = getStrokePoints(inputs as InkPoint[], { ...outline, last: true });
  let cursor = 0;
  return points.map((p) => {
    let index = cursor;
    while (index < inputs.length && (inputs[index]!.x !== p.input.x || inputs[index]!.y !== p.input.y)) index++;
    if (index === inputs.length) index = cursor;
    cursor = index;
    const input = inputs[index] ?? { x: p.input.x, y: p.input.y, z: 0.5 };
    return { point: { x: p.point.x, y: p.point.y }, input, index };
  });
}

/** The props of a piece stored relative to its first point, undoing the shape's lazy scale. */
export function pieceProps(shape: InkShape, piece: InkPiece) {
  const { sx, sy } = scalesOf(shape);
  const first = piece[0];
  const relative = piece.map((p) => ({ x: (p.x - first.x) / sx, y: (p.y - first.y) / sy, z: p.z }));
  return {
    origin: first,
    props: {
      segments: [{ type: "free" as const, path: b64Vecs.encodePoints(relative) }],
      isComplete: true,
      ...("isClosed" in shape.props ? { isClosed: false } : {}),
    },
  };
}
