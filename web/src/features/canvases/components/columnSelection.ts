// A selection of several shapes that holds a column keeps the column and drops the shapes inside
// any selected column, so moving or deleting the column is never applied to its cards twice.
import type { Editor, TLShapeId } from "tldraw";

export function keepColumnsApartInSelection(editor: Editor): () => void {
  return editor.sideEffects.registerAfterChangeHandler("instance_page_state", (before, after) => {
    const ids = after.selectedShapeIds;
    if (ids.length < 2 || ids === before.selectedShapeIds) return;
    const columns = ids.filter((id) => editor.getShape(id)?.type === "reelmark-column");
    if (columns.length === 0) return;
    const kept = ids.filter((id) => !columns.some((column) => column !== id && editor.hasAncestor(id, column as TLShapeId)));
    if (kept.length < ids.length) editor.setSelectedShapes(kept);
  });
}
