// ArrowUp and ArrowDown move the one selected card of a column a place up or down, instead of
// nudging it off its place in the stack.
import { useEffect } from "react";
import { useEditor } from "tldraw";

import { moveColumnChild, parentColumnId } from "./columns";
import { inTextEntry } from "./toolbar/CanvasKeyboardShortcuts";

export function ColumnArrowKeys() {
  const editor = useEditor();
  useEffect(() => {
    const onKey = (event: KeyboardEvent) => {
      if (event.key !== "ArrowUp" && event.key !== "ArrowDown") return;
      if (event.metaKey || event.ctrlKey || event.altKey || event.shiftKey) return;
      if (!editor.getIsFocused() || editor.getIsReadonly() || editor.getEditingShapeId() || inTextEntry(event.target)) return;
      const card = editor.getOnlySelectedShape();
      const columnId = card ? parentColumnId(editor, card.id) : null;
      if (!card || !columnId) return;
      event.preventDefault();
      event.stopPropagation();
      moveColumnChild(editor, columnId, card.id, event.key === "ArrowUp" ? -1 : 1);
    };
    window.addEventListener("keydown", onKey, true);
    return () => window.removeEventListener("keydown", onKey, true);
  }, [editor]);
  return null;
}
