// While the light preview is on, the plan is darkened so the beams read as they would on set:
// a plate three times the viewport's size, centred on it, that lets the pointer through.
import { useEditor, useValue } from "tldraw";

import { previewLayerZ } from "./previewLayerZ";
import { previewModeAtom } from "./previewState";

export function PreviewPlate() {
  const editor = useEditor();
  const on = useValue(previewModeAtom);
  const viewport = useValue("preview plate viewport", () => editor.getViewportPageBounds(), [editor]);
  if (!on) return null;
  return (
    <div
      data-dg-preview-plate=""
      style={{
        position: "absolute",
        left: viewport.x - viewport.w,
        top: viewport.y - viewport.h,
        width: viewport.w * 3,
        height: viewport.h * 3,
        background: "rgba(8, 8, 10, 0.88)",
        pointerEvents: "none",
        zIndex: previewLayerZ(editor),
      }}
    />
  );
}
