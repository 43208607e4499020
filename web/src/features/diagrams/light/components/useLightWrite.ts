// Writes from the light popover to its light: refused for a locked light or a read-only canvas,
// and a labelled change becomes its own step in the history.
import { useEditor, type Editor, type TLShapeId } from "tldraw";

import { updateDiagramShape } from "../../components/shapes/diagramRecords";
import type { LightProps } from "../model/lightProps";

export type LightWrite = (props: Partial<LightProps>, historyLabel?: string) => boolean;

export function lightWriter(editor: Editor, id: TLShapeId | undefined): LightWrite {
  return (props, historyLabel) => {
    if (!id || editor.getIsReadonly() || editor.isShapeOrAncestorLocked(id)) return false;
    if (historyLabel) editor.markHistoryStoppingPoint(historyLabel);
    updateDiagramShape(editor, { id, type: "dg-light", props });
    return true;
  };
}

export const useLightWrite = (id: TLShapeId | undefined): LightWrite => lightWriter(useEditor(), id);
