// The kit's freehand and highlighter shapes: freehand strokes are never filled (closing a loop
// draws a loop, not a blob), and both can be feathered.
import { DrawShapeUtil, HighlightShapeUtil, type SvgExportContext, type TLDrawShape, type TLHighlightShape } from "tldraw";

import { featheredExport, featheredRendering } from "./feathering";

const unfilledCopies = new WeakMap<TLDrawShape, TLDrawShape>();

/** The stroke as drawn: the record itself when unfilled, else one cached unfilled copy of it. */
export function unfilled(shape: TLDrawShape): TLDrawShape {
  if (shape.props.fill === "none") return shape;
  let copy = unfilledCopies.get(shape);
  if (!copy) {
    copy = { ...shape, props: { ...shape.props, fill: "none" } };
    unfilledCopies.set(shape, copy);
  }
  return copy;
}

export class UnfilledDrawShapeUtil extends DrawShapeUtil {
  override getGeometry(shape: TLDrawShape) {
    return super.getGeometry(unfilled(shape));
  }

  override component(shape: TLDrawShape) {
    return featheredRendering(shape, super.component(unfilled(shape)));
  }

  override toSvg(shape: TLDrawShape, ctx: SvgExportContext) {
    return featheredExport(shape, ctx, super.toSvg(unfilled(shape), ctx));
  }
}

export class FeatheredHighlightShapeUtil extends HighlightShapeUtil {
  override component(shape: TLHighlightShape) {
    return featheredRendering(shape, super.component(shape));
  }

  override backgroundComponent(shape: TLHighlightShape) {
    return featheredRendering(shape, super.backgroundComponent(shape));
  }

  override toSvg(shape: TLHighlightShape, ctx: SvgExportContext) {
    return featheredExport(shape, ctx, super.toSvg(shape, ctx));
  }

  override toBackgroundSvg(shape: TLHighlightShape, ctx: SvgExportContext) {
    return featheredExport(shape, ctx, super.toBackgroundSvg(shape, ctx));
  }
}
