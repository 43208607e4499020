// The toolbar's letter keys, read on the window before other handlers: the shape island's letters
// while a shape tool is current, else B, P, M and E for the brushes.
import { useEffect } from "react";
import { useEditor, type Editor } from "tldraw";

import { eventKey } from "@/lib/util/eventKey";

import type { BrushSubTool } from "../../model/brushes";
import { selectBrushSubTool } from "../brushes/brushState";
import { chooseConnector, chooseGeometry, chooseLine } from "./styleActions";

export function inTextEntry(target: EventTarget | null): boolean {
  const element = target as HTMLElement | null;
  if (!element?.closest) return false;
  return !!element.closest("input, textarea, select, [contenteditable=''], [contenteditable='true'], [role='textbox']");
}

export const BRUSH_KEYS: Partial<Record<string, BrushSubTool>> = { b: "marker", p: "pencil", m: "highlight", e: "eraser" };

export function handleCanvasLetter(editor: Editor, key: string): boolean {
  const tool = editor.getCurrentToolId();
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
  const brush = BRUSH_KEYS[key];
  if (brush) {
    selectBrushSubTool(editor, brush);
    return true;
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
