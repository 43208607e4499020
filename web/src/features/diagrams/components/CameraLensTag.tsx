// While a camera's field-of-view handle is dragged: the full-frame lens that gives that view,
// beside the handle.
import { useEditor, useValue } from "tldraw";

import { coneHandle, lensMm } from "../model/camera";
import { draggingCameraAtom } from "./shapes/cameraDrag";
import { getDiagramShape } from "./shapes/diagramRecords";

export function CameraLensTag() {
  const editor = useEditor();
  const tag = useValue(
    "camera lens tag",
    () => {
      const id = draggingCameraAtom.get();
      const camera = id && getDiagramShape(editor, id, "dg-camera");
      if (!camera) return null;
      const page = editor.getShapePageTransform(camera.id).applyToPoint(coneHandle(camera.props));
      return { at: editor.pageToViewport(page), text: `≈ ${lensMm(camera.props.fovDeg)}mm` };
    },
    [editor],
  );
  if (!tag) return null;
  return (
    <div
      data-dg-lens-tag=""
      style={{
        position: "absolute",
        left: tag.at.x + 8,
        top: tag.at.y,
        transform: "translateY(-50%)",
        padding: "2px 6px",
        borderRadius: 4,
        border: "1px solid hsl(var(--border))",
        background: "hsl(var(--card))",
        color: "hsl(var(--card-foreground))",
        font: "500 11px/1.2 system-ui, sans-serif",
        whiteSpace: "nowrap",
        pointerEvents: "none",
        zIndex: 400,
      }}
    >
      {tag.text}
    </div>
  );
}
