// The kit's geometric shape with rounded rectangles: a corner-radius handle on the rectangle's
// diagonal, exports that keep the radius of scaled shapes, and colours kept from the theme the
// shape was made in.
import { GeoShapeUtil, type Editor, type SvgExportContext, type TLGeoShape, type TLHandle, type TLHandleDragInfo } from "tldraw";

import { cornerHandleOffset, radiusFromHandle } from "../../model/cornerRadius";
import { installRoundedRectangles, isRoundableRectangle } from "../roundedRectangles";
import { authoredGeoColours } from "./authoredColours";

export const CORNER_RADIUS_HANDLE = "reelmark-corner-radius";

const sides = (shape: TLGeoShape) => [shape.props.w, shape.props.h + shape.props.growY] as const;

export class RoundedGeoShapeUtil extends GeoShapeUtil {
  constructor(editor: Editor) {
    super(editor);
    this.options = { ...this.options, getCustomDisplayValues: authoredGeoColours };
    installRoundedRectangles();
  }

  override getHandles(shape: TLGeoShape): TLHandle[] {
    if (!isRoundableRectangle(shape)) return [];
    const [w, h] = sides(shape);
    const offset = cornerHandleOffset(
      shape.meta.cornerRadius,
      w,
      h,
      this.editor.getZoomLevel(),
      this.editor.getInstanceState().isCoarsePointer,
    );
    if (offset === null) return [];
    return [
      {
        id: CORNER_RADIUS_HANDLE,
        type: "vertex",
        index: "a1" as TLHandle["index"],
        label: "Corner radius",
        canSnap: false,
        x: offset,
        y: offset,
      },
    ];
  }

  override onHandleDrag(shape: TLGeoShape, { handle }: TLHandleDragInfo<TLGeoShape>) {
    if (handle.id !== CORNER_RADIUS_HANDLE) return;
    const [w, h] = sides(shape);
    return { id: shape.id, type: shape.type, meta: { ...shape.meta, cornerRadius: radiusFromHandle(handle.x, handle.y, w, h) } };
  }

  override toSvg(shape: TLGeoShape, ctx: SvgExportContext) {
    const { scale } = shape.props;
    const radius = shape.meta.cornerRadius;
    if (scale === 1 || typeof radius !== "number") return super.toSvg(shape, ctx);
    return super.toSvg({ ...shape, meta: { ...shape.meta, cornerRadius: radius / scale } }, ctx);
  }
}
