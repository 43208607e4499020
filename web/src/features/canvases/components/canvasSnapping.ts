// The snapping switch shared by every canvas: the grid shows exactly while snapping is on.
import { atom, react, type Editor } from "tldraw";

import { readSnapping, writeSnapping } from "../model/snapping";

function browserStorage(): Storage | null {
  try {
    return typeof localStorage === "undefined" ? null : localStorage;
  } catch {
    return null;
  }
}

export const canvasSnappingAtom = atom("canvasSnapping", readSnapping(browserStorage()));

export function setCanvasSnapping(on: boolean): void {
  canvasSnappingAtom.set(on);
  writeSnapping(browserStorage(), on);
}

/** Keeps the editor's snap mode and grid mode equal to the switch; returns the stop function. */
export function enforceSnapMode(editor: Editor): () => void {
  return react("enforce-snap-mode", () => {
    const on = canvasSnappingAtom.get();
    if (editor.user.getIsSnapMode() !== on) editor.user.updateUserPreferences({ isSnapMode: on });
    if (editor.getInstanceState().isGridMode !== on) editor.updateInstanceState({ isGridMode: on });
  });
}
