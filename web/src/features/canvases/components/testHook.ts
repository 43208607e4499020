// The test build's browser tests reach the open canvas editor here; other builds expose nothing.
import type { Editor } from "tldraw";

export function exposeEditorForTests(editor: Editor): () => void {
  if (import.meta.env.VITE_REELMARK_E2E_HOOKS !== "1") return () => {};
  const target = window as { __reelmarkCanvasEditor?: Editor };
  target.__reelmarkCanvasEditor = editor;
  return () => {
    if (target.__reelmarkCanvasEditor === editor) delete target.__reelmarkCanvasEditor;
  };
}
