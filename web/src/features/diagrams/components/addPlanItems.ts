// The add commands of the add-items panel and the toolbar: a scenery shape at its real size or
// a new label, centred on the view and selected.
import { createShapeId, type Editor } from "tldraw";

import { LABEL_DEFAULTS, type LabelProps, type LabelTone } from "../model/records";
import { sceneryProps } from "../model/scenery";
import type { SceneryKind, SceneryProps } from "../model/sceneryKinds";
import { createDiagramShape } from "./shapes/diagramRecords";

type BoxItem = { type: "dg-scenery"; props: SceneryProps } | { type: "dg-label"; props: LabelProps };

function addCentred(editor: Editor, historyName: string, item: BoxItem) {
  const id = createShapeId();
  const centre = editor.getViewportPageBounds().center;
  editor.setCurrentTool("select");
  editor.markHistoryStoppingPoint(historyName);
  const place = { id, x: centre.x - item.props.w / 2, y: centre.y - item.props.h / 2, parentId: editor.getCurrentPageId() };
  createDiagramShape(editor, { ...place, ...item });
  editor.select(id);
}

export const addScenery = (editor: Editor, kind: SceneryKind) =>
  addCentred(editor, "add scenery", { type: "dg-scenery", props: sceneryProps(kind) });

export const addLabel = (editor: Editor, tone: LabelTone) =>
  addCentred(editor, "add label", { type: "dg-label", props: { ...LABEL_DEFAULTS, tone } });
