// Writes from the light popover to its light: refused for a locked light or a read-only canvas,
// and a labelled change becomes its own step in the history.
import { useEditor, type TLShapeId } from "tldraw";

import { updateDiagramShape } from "../../components/shapes/diagramRecords";
import type { LightProps } from "../model/lightProps";

export type LightWrite = (props: Partial<LightProps>, historyLabel?: string) => boolean;

export function useLightWrite(id: TLShapeId | undefined): LightWrite {
  const editor = useEditor();
  return (props, historyLabel) => {
    if (!id || editor.getIsReadonly() || editor.isShapeOrAncestorLocked(id)) return false;
    if (historyLabel) editor.markHistoryStoppingPoint(historyLabel);
    updateDiagramShape(editor, { id, type: "dg-light", props });
    return true;
  };
}
