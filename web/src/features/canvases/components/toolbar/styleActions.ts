// What the toolbar's style controls do to the selection and to the next shapes.
import {
  ArrowShapeArrowheadEndStyle,
  ArrowShapeArrowheadStartStyle,
  ArrowShapeKindStyle,
  atom,
  DefaultColorStyle,
  DefaultFillStyle,
  GeoShapeGeoStyle,
  type Editor,
  type TLDefaultColorStyle,
  type TLGeoShape,
  type TLShape,
} from "tldraw";

import { nearestColourName } from "../../model/colour";
import { DEFAULT_STROKE_COLOUR, DEFAULT_STROKE_WIDTH, readGeoStroke, type GeoStroke } from "../../model/strokeStyles";

export const connectorPresetAtom = atom<"arrow" | "elbow" | "line" | null>("connectorPreset", null);
export const geoStrokeOnAtom = atom("geoStrokeOn", false);
export const geoStrokeColorAtom = atom("geoStrokeColor", DEFAULT_STROKE_COLOUR);
export const geoStrokeWidthAtom = atom("geoStrokeWidth", DEFAULT_STROKE_WIDTH);

const CARD_TYPES = new Set<string>(["reelmark-column", "reelmark-todo", "reelmark-media"]);
const COLOUR_CARD = "reelmark-colour";

// The program's own shape types are not among the kit's shape type names.
const typeOf = (shape: TLShape): string => shape.type;
const isCard = (shape: TLShape) => CARD_TYPES.has(typeOf(shape));
const isColourCard = (shape: TLShape) => typeOf(shape) === COLOUR_CARD;

export function applyPickedColour(editor: Editor, hex: string, alpha: number): void {
  const selected = editor.getSelectedShapes();
  editor.run(() => {
    for (const shape of selected) {
      if (isColourCard(shape))
        editor.updateShape({ id: shape.id, type: shape.type, props: { color: hex, name: nearestColourName(hex) } } as unknown as TLShape);
      else if (isCard(shape)) editor.updateShape({ id: shape.id, type: shape.type, meta: { ...shape.meta, cardColor: hex } });
    }
    if (selected.length > 0 && selected.every((shape) => isColourCard(shape) || isCard(shape))) return;
    // The rooms' schema takes exact hex colours besides the kit's names (see the records package).
    const colour = hex.toLowerCase() as TLDefaultColorStyle;
    editor.setStyleForNextShapes(DefaultColorStyle, colour);
    editor.setOpacityForNextShapes(alpha / 100);
    if (selected.length > 0) {
      editor.setStyleForSelectedShapes(DefaultColorStyle, colour);
      editor.setOpacityForSelectedShapes(alpha / 100);
    }
  });
}

export function isFillOn(editor: Editor): boolean {
  const shared = editor.getSharedStyles().get(DefaultFillStyle);
  if (shared) return shared.type === "shared" && shared.value !== "none";
  return editor.getStyleForNextShape(DefaultFillStyle) !== "none";
}

export function setFill(editor: Editor, on: boolean): void {
  const fill = on ? "fill" : "none";
  editor.run(() => {
    editor.setStyleForNextShapes(DefaultFillStyle, fill);
    if (editor.getSelectedShapeIds().length > 0) editor.setStyleForSelectedShapes(DefaultFillStyle, fill);
  });
}

export function toggleFill(editor: Editor): boolean {
  const next = !isFillOn(editor);
  setFill(editor, next);
  return next;
}

export function applyNoColour(editor: Editor): void {
  const selected = editor.getSelectedShapes();
  editor.run(() => {
    for (const shape of selected)
      if (isCard(shape) || isColourCard(shape))
        editor.updateShape({ id: shape.id, type: shape.type, meta: { ...shape.meta, cardColor: "" } });
  });
  if (selected.length > 0 && selected.every((shape) => isColourCard(shape) || isCard(shape))) return;
  toggleFill(editor);
}

export function chooseConnector(editor: Editor, kind: "arc" | "elbow"): void {
  connectorPresetAtom.set(kind === "elbow" ? "elbow" : "arrow");
  editor.run(() => {
    editor.setStyleForNextShapes(ArrowShapeArrowheadStartStyle, "none");
    editor.setStyleForNextShapes(ArrowShapeArrowheadEndStyle, "arrow");
    editor.setStyleForNextShapes(ArrowShapeKindStyle, kind);
  });
  editor.setCurrentTool("arrow");
}

export function chooseLine(editor: Editor): void {
  connectorPresetAtom.set("line");
  editor.run(() => {
    editor.setStyleForNextShapes(ArrowShapeArrowheadStartStyle, "none");
    editor.setStyleForNextShapes(ArrowShapeArrowheadEndStyle, "none");
    editor.setStyleForNextShapes(ArrowShapeKindStyle, "arc");
  });
  editor.setCurrentTool("arrow");
}

export function chooseGeometry(editor: Editor, geometry: TLGeoShape["props"]["geo"]): void {
  editor.setStyleForNextShapes(GeoShapeGeoStyle, geometry);
  editor.setCurrentTool("geo");
}

export function selectedGeoShapes(editor: Editor): TLGeoShape[] {
  return editor.getSelectedShapes().filter((shape): shape is TLGeoShape => shape.type === "geo");
}

/** The stroke shown: the first selected geometric shape's, else the remembered defaults. */
export function shownGeoStroke(editor: Editor): GeoStroke {
  const first = selectedGeoShapes(editor)[0];
  if (first) return readGeoStroke(first.meta);
  return { on: geoStrokeOnAtom.get(), color: geoStrokeColorAtom.get(), width: geoStrokeWidthAtom.get() };
}

export function changeGeoStroke(editor: Editor, change: Partial<GeoStroke>): void {
  const next = { ...shownGeoStroke(editor), ...change };
  if (change.on !== undefined) geoStrokeOnAtom.set(change.on);
  if (change.color !== undefined) geoStrokeColorAtom.set(change.color);
  if (change.width !== undefined) geoStrokeWidthAtom.set(change.width);
  const shapes = selectedGeoShapes(editor);
  if (shapes.length === 0) return;
  editor.updateShapes(
    shapes.map((shape) => ({
      id: shape.id,
      type: shape.type,
      meta: { ...shape.meta, strokeOn: next.on, strokeColor: next.color, strokeWidth: next.width },
    })),
  );
}

/** New geometric shapes take the remembered stroke while it is on; earlier meta rules are kept. */
export function GeoStrokeDefaults(editor: Editor): void {
  const previous = editor.getInitialMetaForShape.bind(editor);
  editor.getInitialMetaForShape = (shape) => {
    const meta = previous(shape);
    if (shape.type !== "geo" || !geoStrokeOnAtom.get()) return meta;
    return { ...meta, strokeOn: true, strokeColor: geoStrokeColorAtom.get(), strokeWidth: geoStrokeWidthAtom.get() };
  };
}
