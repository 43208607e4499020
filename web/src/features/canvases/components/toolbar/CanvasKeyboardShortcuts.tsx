// The toolbar's letter keys, read on the window before other handlers: B for drawing, and the
// shape island's letters while a shape tool is current.
import { useEffect } from "react";
import { useEditor, type Editor } from "tldraw";

import { eventKey } from "@/lib/util/eventKey";

import { chooseConnector, chooseGeometry, chooseLine } from "./styleActions";

export function inTextEntry(target: EventTarget | null): boolean {
  const element = target as HTMLElement | null;
  if (!element?.closest) return false;
  return !!element.closest("input, textarea, select, [contenteditable=''], [contenteditable='true'], [role='textbox']");
}

export function handleCanvasLetter(editor: Editor, key: string): boolean {
  const tool = editor.getCurrentToolId();
  if (key === "b") {
    editor.setCurrentTool("draw");
    return true;
  }
  if (tool === "geo" || tool === "arrow" || tool === "line") {
    const actions: Record<string, () => void> = {
      a: () => chooseConnector(editor, "arc"),
      l: () => chooseLine(editor),
      e: () => chooseConnector(editor, "elbow"),
      r: () => chooseGeometry(editor, "rectangle"),
      o: () => chooseGeometry(editor, "ellipse"),
      g: () => chooseGeometry(editor, "triangle"),
    };
    const action = actions[key];
    if (action) {
      action();
      return true;
    }
  }
  return false;
}

export function CanvasKeyboardShortcuts() {
  const editor = useEditor();
  useEffect(() => {
    const onKey = (event: KeyboardEvent) => {
      if (event.metaKey || event.ctrlKey || event.altKey || event.shiftKey || event.repeat) return;
      const key = eventKey(event);
      if (!/^[a-z]$/.test(key)) return;
      if (!editor.getIsFocused() || editor.getIsReadonly() || editor.getEditingShapeId() || inTextEntry(event.target)) return;
      if (handleCanvasLetter(editor, key)) {
        event.preventDefault();
        event.stopPropagation();
      }
    };
    window.addEventListener("keydown", onKey, true);
    return () => window.removeEventListener("keydown", onKey, true);
  }, [editor]);
  return null;
}
