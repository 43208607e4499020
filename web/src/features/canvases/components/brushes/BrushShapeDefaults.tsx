// New ink takes its width and feather from the pen it is drawn with.
import { useEffect } from "react";
import { useEditor, type Editor } from "tldraw";

import { brushThicknessToScale } from "../../model/brushes";
import { brushFeatherAtoms, brushSubToolAtom, brushThicknessAtoms } from "./brushState";
import { isInkShape, type InkShape } from "./inkStrokes";

// Only a stroke being drawn here: pasted, duplicated, remote and erased-off pieces keep their own look.
const drawing = (editor: Editor, source: string) => source === "user" && (editor.isIn("draw") || editor.isIn("highlight"));

export function BrushShapeDefaults() {
  const editor = useEditor();
  useEffect(
    () =>
      editor.sideEffects.registerBeforeCreateHandler("shape", (shape, source) => {
        const subTool = brushSubToolAtom.get();
        if (!isInkShape(shape) || subTool === "eraser" || !drawing(editor, source)) return shape;
        const feather = brushFeatherAtoms[subTool].get();
        const styled: InkShape = {
          ...shape,
          props: { ...shape.props, scale: brushThicknessToScale(brushThicknessAtoms[subTool].get()) },
          meta: feather > 0 ? { ...shape.meta, feather } : shape.meta,
        } as InkShape;
        return styled;
      }),
    [editor],
  );
  return null;
}
