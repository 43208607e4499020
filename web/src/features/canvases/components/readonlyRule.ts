// View-only use, the same rule for every canvas editor: while the canvas should be read-only a
// rule keeps the editor's read-only flag on whatever tries to clear it; when it should be
// editable the flag is cleared, unless the sync service opened the connection read-only.
import { useEffect } from "react";
import type { Editor, TLInstance } from "tldraw";

export function enforceReadonly(editor: Editor, readonly: boolean): () => void {
  if (!readonly) {
    const serviceReadonly = editor.store.props.collaboration?.mode?.get() === "readonly";
    if (editor.getIsReadonly() && !serviceReadonly) editor.updateInstanceState({ isReadonly: false });
    return () => {};
  }
  const stop = editor.sideEffects.registerBeforeChangeHandler("instance", (_previous, next: TLInstance) =>
    next.isReadonly ? next : { ...next, isReadonly: true },
  );
  if (!editor.getIsReadonly()) editor.updateInstanceState({ isReadonly: true });
  return stop;
}

export function useReadonlyRule(editor: Editor | null, readonly: boolean): void {
  useEffect(() => (editor ? enforceReadonly(editor, readonly) : undefined), [editor, readonly]);
}
