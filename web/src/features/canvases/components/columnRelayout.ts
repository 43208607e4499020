// Columns follow their cards: when the user creates, deletes or resizes a card inside a column, or
// moves one into or out of a column, that column lays its cards out again. The layout runs once
// the change that caused it is complete, in the same task, so it belongs to the same undo step;
// while a drag or resize is still going it waits and tries again. An undo or redo brings back
// places that were laid out already, so it lays out nothing.
import type { Editor, TLShape, TLShapeId } from "tldraw";

import { columnsToRelayout } from "../model/columnRelayout";
import { isGlideFrame } from "./columnGlide";
import { layoutColumn } from "./columns";

const GESTURE_RETRY_MS = 80;

// The kit keeps to itself whether an undo or redo is being applied; its editor knows.
const isReplaying = (editor: Editor) => (editor as unknown as { isReplayingHistory(): boolean }).isReplayingHistory();

export function installColumnRelayout(editor: Editor): () => void {
  const pending = new Set<TLShapeId>();
  let scheduled = false;
  let timer: ReturnType<typeof setTimeout> | undefined;
  let disposed = false;

  const flush = () => {
    timer = undefined;
    if (disposed) return;
    if (editor.inputs.getIsDragging()) {
      timer = setTimeout(flush, GESTURE_RETRY_MS);
      return;
    }
    scheduled = false;
    const columns = [...pending];
    pending.clear();
    for (const id of columns) layoutColumn(editor, id, { animate: true });
  };

  const isColumn = (id: string) => editor.getShape(id as TLShapeId)?.type === "reelmark-column";
  const queue = (before: TLShape | null, after: TLShape | null, source: "user" | "remote") => {
    if (source !== "user" || isGlideFrame() || isReplaying(editor)) return;
    const columns = columnsToRelayout(before, after, isColumn);
    if (columns.length === 0) return;
    for (const id of columns) pending.add(id as TLShapeId);
    if (scheduled) return;
    scheduled = true;
    queueMicrotask(flush);
  };

  const offs = [
    editor.sideEffects.registerAfterCreateHandler("shape", (shape, source) => queue(null, shape, source)),
    editor.sideEffects.registerAfterChangeHandler("shape", (before, after, source) => queue(before, after, source)),
    editor.sideEffects.registerAfterDeleteHandler("shape", (shape, source) => queue(shape, null, source)),
  ];
  return () => {
    disposed = true;
    clearTimeout(timer);
    for (const off of offs) off();
  };
}
