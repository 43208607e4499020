// Whether the light preview darkens the plan, and whether it adds bounce light; one value each
// for the whole page. Bounce exists only inside the preview.
import { atom } from "tldraw";

export const previewModeAtom = atom<boolean>("dg-preview-mode", false);
export const bounceModeAtom = atom<boolean>("dg-bounce-mode", false);

export function setPreviewMode(on: boolean) {
  previewModeAtom.set(on);
  if (!on) bounceModeAtom.set(false);
}

export function setBounceMode(on: boolean) {
  bounceModeAtom.set(on && previewModeAtom.get());
}
