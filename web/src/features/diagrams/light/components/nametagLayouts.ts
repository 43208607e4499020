// A light's name tag laid out with its text measured in the editor's own document, and placed
// beside the light's fixture. Layouts are kept per editor by the tag's texts.
import { atom, type Editor } from "tldraw";

import { PANEL_FONT } from "../../components/popoverPanel";
import type { LightShape } from "../../components/shapes/diagramShapeTypes";
import { BoundedCache } from "../model/boundedCache";
import { lightParts } from "../model/lightParts";
import { nametagFields } from "../model/nametagFields";
import { layoutNametag, NAMETAG_METRICS, NAMETAG_TEXT_WIDTH, type NametagLayout } from "../model/nametagLayout";
import { placeNametag, type NametagPlacement } from "../model/nametagPlacement";

const M = NAMETAG_METRICS;
const FONT = `${M.fontWeight} ${M.fontSize}px ${PANEL_FONT}`;

const layouts = new WeakMap<Editor, BoundedCache<NametagLayout | null>>();

// Until the panel font has loaded, text measures in a fallback; once it has, tags (and the
// geometry of their lights) are measured afresh. A font that fails to load leaves the fallback,
// which is then what the tags are drawn in.
const fontSettled = atom("dg nametag font settled", false);
let fontRequested = false;

function fontReady(editor: Editor): boolean {
  if (!fontRequested) {
    fontRequested = true;
    const settle = () => fontSettled.set(true);
    void editor.getContainer().ownerDocument.fonts.load(FONT).then(settle, settle);
  }
  return fontSettled.get();
}

function measure(editor: Editor, text: string) {
  const size = editor.textMeasure.measureText(text, {
    fontStyle: "normal",
    fontWeight: String(M.fontWeight),
    fontFamily: PANEL_FONT,
    fontSize: M.fontSize,
    lineHeight: M.lineHeight / M.fontSize,
    maxWidth: NAMETAG_TEXT_WIDTH,
    padding: "0px",
  });
  return { width: size.w, height: size.h };
}

export function nametagLayout(editor: Editor, props: LightShape["props"]): NametagLayout | null {
  let cache = layouts.get(editor);
  if (!cache) layouts.set(editor, (cache = new BoundedCache(256)));
  const fields = nametagFields(props);
  const key = JSON.stringify([fontReady(editor), fields]);
  return cache.getOrCompute(key, () => layoutNametag(fields, (text) => measure(editor, text)));
}

export interface PlacedNametag {
  layout: NametagLayout;
  placement: NametagPlacement;
}

// The tag of a light beside its fixture, upright on the page; none when it has nothing to say.
export function placedNametag(editor: Editor, shape: LightShape): PlacedNametag | null {
  const layout = nametagLayout(editor, shape.props);
  if (!layout) return null;
  const rotation = editor.getShapeParentTransform(shape.id).rotation() + shape.rotation;
  return { layout, placement: placeNametag(lightParts(shape.props).bounds, rotation, layout) };
}
