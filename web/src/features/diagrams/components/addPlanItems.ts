// The add commands of the add-items panel and the toolbar: a scenery shape at its real size or
// a new label, centred on the view and selected.
import { createShapeId, type Editor } from "tldraw";

import { LABEL_DEFAULTS, type LabelTone } from "../model/records";
import { sceneryProps } from "../model/scenery";
import type { SceneryKind } from "../model/sceneryKinds";
import { createDiagramShape } from "./shapes/diagramRecords";

function addCentred(
  editor: Editor,
  historyName: string,
  size: { w: number; h: number },
  create: (id: ReturnType<typeof createShapeId>, x: number, y: number) => void,
) {
  const id = createShapeId();
  const centre = editor.getViewportPageBounds().center;
  editor.setCurrentTool("select");
  editor.markHistoryStoppingPoint(historyName);
  create(id, centre.x - size.w / 2, centre.y - size.h / 2);
  editor.select(id);
}

export function addScenery(editor: Editor, kind: SceneryKind) {
  const props = sceneryProps(kind);
  addCentred(editor, "add scenery", props, (id, x, y) =>
    createDiagramShape(editor, { id, type: "dg-scenery", x, y, parentId: editor.getCurrentPageId(), props }),
  );
}

export function addLabel(editor: Editor, tone: LabelTone) {
  const props = { ...LABEL_DEFAULTS, tone };
  addCentred(editor, "add label", props, (id, x, y) =>
    createDiagramShape(editor, { id, type: "dg-label", x, y, parentId: editor.getCurrentPageId(), props }),
  );
}
