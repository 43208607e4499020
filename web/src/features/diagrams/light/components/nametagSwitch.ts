// Whether lights show their name tags (one switch for the page), and whether a tag shows on an
// editor's canvas at its current zoom.
import { atom, computed, type Computed, type Editor } from "tldraw";

import { NAMETAG_MIN_ZOOM } from "../model/nametagPlacement";

export const lightNametagsAtom = atom<boolean>("dg-light-nametags", false);

// A derived value, so geometry and tags follow only a crossing of the zoom limit, not every zoom step.
const onCanvas = new WeakMap<Editor, Computed<boolean>>();

export function nametagsOnCanvas(editor: Editor): boolean {
  let shown = onCanvas.get(editor);
  if (!shown) {
    shown = computed("dg light nametags on canvas", () => lightNametagsAtom.get() && editor.getZoomLevel() >= NAMETAG_MIN_ZOOM);
    onCanvas.set(editor, shown);
  }
  return shown.get();
}
