// What every visit to the diagram page starts with.
import { createShapeId, type Editor } from "tldraw";

import { createDiagramShape } from "./shapes/diagramRecords";

export function createDefaultScene(editor: Editor) {
  createDiagramShape(editor, {
    id: createShapeId(),
    type: "dg-camera",
    x: 0,
    y: 430,
    rotation: 0,
    props: { throwCm: 560, fovDeg: 40, support: "tripod" },
  });
  editor.zoomToBounds({ x: -380, y: -330, w: 760, h: 880 }, { inset: 32, immediate: true });
}
