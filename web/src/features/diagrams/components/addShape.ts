// Adds a shape with its default props at the centre of the view and selects it.
import { createShapeId, type Editor } from "tldraw";

import { createDiagramShape } from "./shapes/diagramRecords";
import type { DiagramShapeType } from "./shapes/diagramShapeTypes";

export function addShapeAtViewportCentre(editor: Editor, type: DiagramShapeType, historyName: string) {
  const id = createShapeId();
  const centre = editor.getViewportPageBounds().center;
  editor.setCurrentTool("select");
  editor.markHistoryStoppingPoint(historyName);
  createDiagramShape(editor, { id, type, x: centre.x, y: centre.y, parentId: editor.getCurrentPageId() });
  editor.select(id);
}
