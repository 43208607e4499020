// The defaults every canvas editor gets when it mounts.
import type { Editor, TLArrowBinding, TLNoteShape } from "tldraw";

import { CANVAS_ZOOM_STEPS } from "../model/gridLevels";
import { canvasSnappingAtom } from "./canvasSnapping";
import { forgetMediaCard } from "./media/mediaNaturalSizes";

export function setupCanvasEditor(editor: Editor): void {
  const snapping = canvasSnappingAtom.get();
  editor.updateInstanceState({ isToolLocked: false, isGridMode: snapping });
  editor.user.updateUserPreferences({ isSnapMode: snapping });
  editor.setCameraOptions({ zoomSteps: CANVAS_ZOOM_STEPS });

  const precise = (binding: TLArrowBinding): TLArrowBinding =>
    binding.props.isPrecise ? binding : { ...binding, props: { ...binding.props, isPrecise: true } };
  // The store outlives the editor (the room keeps it), so each rule goes with the editor.
  const rules = [
    editor.sideEffects.registerBeforeCreateHandler("binding", (binding) =>
      binding.type === "arrow" ? precise(binding as TLArrowBinding) : binding,
    ),
    editor.sideEffects.registerBeforeChangeHandler("binding", (_previous, next) =>
      next.type === "arrow" ? precise(next as TLArrowBinding) : next,
    ),
    editor.sideEffects.registerBeforeCreateHandler("shape", (shape, source) => {
      if (source !== "user" || shape.type !== "note") return shape;
      const note = shape as TLNoteShape;
      return note.props.color === "black" ? { ...note, props: { ...note.props, color: "yellow" } } : shape;
    }),
    editor.sideEffects.registerAfterDeleteHandler("shape", (shape) => {
      if (shape.type === "reelmark-media") forgetMediaCard(shape.id);
    }),
  ];
  for (const dispose of rules) editor.disposables.add(dispose);
}
