// Rounded rectangles: the kit's rectangle path, replaced once for the whole page, draws rounded
// corners when the shape's meta asks for them (its outline, hit area, indicator and export all
// follow the path), and the square path otherwise.
import { defaultGeoTypeDefinitions, PathBuilder, type Editor, type TLGeoShape } from "tldraw";

import { effectiveCornerRadius, maxCornerRadius } from "../model/cornerRadius";

let installed = false;

function roundedPath(w: number, h: number, r: number, isFilled: boolean): PathBuilder {
  const path = new PathBuilder().moveTo(r, 0, { geometry: { isFilled } });
  if (w - 2 * r > 0) path.lineTo(w - r, 0);
  path.circularArcTo(r, false, true, w, r);
  if (h - 2 * r > 0) path.lineTo(w, h - r);
  path.circularArcTo(r, false, true, w - r, h);
  if (w - 2 * r > 0) path.lineTo(r, h);
  path.circularArcTo(r, false, true, 0, h - r);
  if (h - 2 * r > 0) path.lineTo(0, r);
  path.circularArcTo(r, false, true, r, 0);
  return path.close();
}

export function installRoundedRectangles(): void {
  if (installed) return;
  installed = true;
  const rectangle = defaultGeoTypeDefinitions.rectangle as {
    getPath: (w: number, h: number, shape: TLGeoShape, sw: number) => PathBuilder;
  };
  const square = rectangle.getPath.bind(rectangle);
  rectangle.getPath = (w, h, shape, sw) => {
    const r = effectiveCornerRadius(shape.meta.cornerRadius, w, h);
    return r > 0 ? roundedPath(w, h, r, shape.props.fill !== "none") : square(w, h, shape, sw);
  };
}

export function isRoundableRectangle(shape: { type: string; props: unknown }): shape is TLGeoShape {
  return shape.type === "geo" && (shape as TLGeoShape).props.geo === "rectangle";
}

/** Sets the corner radius of every selected rectangle, each within its own limit. */
export function setCornerRadiusOfSelection(editor: Editor, radius: number): void {
  const rectangles = editor.getSelectedShapes().filter(isRoundableRectangle);
  editor.updateShapes(
    rectangles.map((shape) => ({
      id: shape.id,
      type: "geo" as const,
      meta: {
        ...shape.meta,
        cornerRadius: Math.max(0, Math.min(radius, maxCornerRadius(shape.props.w, shape.props.h + shape.props.growY))),
      },
    })),
  );
}
